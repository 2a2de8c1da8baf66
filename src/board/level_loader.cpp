// Reading a level file into the board: the goal, the limit, the colours,
// the star thresholds and the table of cell records the board is built from.
//
// A file is text split at LF; every non-empty line is a keyword line (matched
// at the very start, case-sensitive, in a fixed order) or a grid line holding
// one row of two-digit cell codes. The first bad line stops the load: one log
// line names the level, the line (counting every line of the file from 1) and
// the reason. A failing line changes nothing; the lines before it keep what
// they set. Once the last line is read, the level as the load leaves it must
// be playable (board/level_checks.h), or the load fails all the same.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell_kinds.h"
#include "board/level_checks.h"
#include "board/level_text.h"
#include "board/square.h"
#include "board/board.h"
#include "platform/engine.h"
#include "platform/log.h"

using level_text::ParseInt;
using level_text::SplitValues;
using level_text::Trim;
using level_text::ValueText;

namespace {

// More cells than any phone board could show; a bigger SIZE is a broken file,
// and refusing it keeps a damaged file from allocating without bound.
constexpr int64_t kMaxCells = 10000;

enum class LineKind { Mode, Size, Limit, ColorLimit, Stars, CollectCount, CollectItems, CollectScore, Grid };

struct Keyword {
  std::string_view prefix;  // what the line must start with
  std::string_view name;    // what is deleted from the line to leave its values
  LineKind kind;
};

// Tested in this order: "COLOR LIMIT 5" never reaches "LIMIT" because a
// keyword only matches at the start of the line.
constexpr Keyword kKeywords[] = {
    {"MODE", "MODE", LineKind::Mode},
    {"SIZE ", "SIZE", LineKind::Size},
    {"LIMIT", "LIMIT", LineKind::Limit},
    {"COLOR LIMIT ", "COLOR LIMIT", LineKind::ColorLimit},
    {"STARS", "STARS", LineKind::Stars},
    {"COLLECT COUNT ", "COLLECT COUNT", LineKind::CollectCount},
    {"COLLECT ITEMS ", "COLLECT ITEMS", LineKind::CollectItems},
    {"COLLECT SCORE ", "COLLECT SCORE", LineKind::CollectScore},
};

const Keyword* Classify(std::string_view line) {
  for (const Keyword& k : kKeywords)
    if (line.substr(0, k.prefix.size()) == k.prefix) return &k;
  return nullptr;
}

// File text as it appears in a log line: quoted, control and non-ASCII bytes
// escaped, long text cut short.
std::string Quote(std::string_view text) {
  constexpr size_t kShown = 32;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (size_t i = 0; i < text.size() && i < kShown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c >= 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > kShown) out += "...";
  return out + "\"";
}

std::string Named(std::string_view name) { return "\"" + std::string(name) + "\""; }

const char* CountWord(size_t n) {
  switch (n) {
    case 2: return "two";
    case 3: return "three";
    default: return "a";
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One file's parse into the board; `level` names the level in messages.
class LevelText {
 public:
  LevelText(Board& board, int level) : board_(board), level_(level) {}

  bool Load(std::string_view text) {
    text = level_text::WithoutByteOrderMark(text);
    gridRow_ = 0;
    lineNumber_ = 0;
    lines_ = {};
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++lineNumber_;
      const std::string_view line = text.substr(start, end - start);
      start = end + 1;
      if (line.empty()) continue;
      if (auto reason = Apply(line)) return Fail(board_, level_, lineNumber_, *reason);
    }
    if (auto fault = FindLevelFault(board_, lines_)) return Fail(board_, level_, fault->line, fault->reason);
    return true;
  }

  /// Logs the failure, keeps it on the board and returns false.
  static bool Fail(Board& board, int level, int line, const std::string& reason) {
    std::string where = "Level " + std::to_string(level);
    if (line > 0) where += ", line " + std::to_string(line);
    engine::Log::Error(where + ": " + reason);
    board.lastLoadError = {line, reason};
    return false;
  }

 private:
  using Reason = std::optional<std::string>;

  Reason Apply(std::string_view line) {
    const Keyword* k = Classify(line);
    if (!k) return ApplyGrid(line);
    const std::string text = ValueText(line, k->name);
    switch (k->kind) {
      case LineKind::Mode:
        return One(*k, text, [&](int v) {
          board_.target = static_cast<Target>(v);
          lines_.mode = lineNumber_;
        });
      case LineKind::ColorLimit:
        return One(*k, text, [&](int v) {
          board_.colorLimit = v;
          lines_.colorLimit = lineNumber_;
        });
      case LineKind::CollectScore: return One(*k, text, [&](int v) { board_.targetScore = v; });
      case LineKind::Size: return ApplySize(*k, text);
      case LineKind::Limit: {
        std::vector<int32_t> v;
        if (auto r = Several(*k, text, 2, 2, v)) return r;
        board_.limitType = static_cast<LIMIT>(v[0]);
        board_.Limit = v[1];
        lines_.limit = lineNumber_;
        return std::nullopt;
      }
      case LineKind::Stars: {
        std::vector<int32_t> v;
        if (auto r = Several(*k, text, 3, 3, v)) return r;
        // The score bar and the stars are measured against the third threshold,
        // and each star must ask for more than the one before.
        const std::string stars = std::to_string(v[0]) + "/" + std::to_string(v[1]) + "/" + std::to_string(v[2]);
        if (v[2] <= 0) return Named(k->name) + " " + stars + " has a third threshold that is not above 0";
        if (v[0] >= v[1] || v[1] >= v[2])
          return Named(k->name) + " " + stars + " has thresholds that do not rise (each must be above the one before)";
        board_.star1 = v[0];
        board_.star2 = v[1];
        board_.star3 = v[2];
        lines_.stars = lineNumber_;
        if (board_.onStarsRead) board_.onStarsRead();
        return std::nullopt;
      }
      case LineKind::CollectCount: {
        std::vector<int32_t> v;
        if (auto r = Several(*k, text, 0, 2, v)) return r;
        for (size_t j = 0; j < v.size(); ++j) board_.ingrCountTarget[j] = v[j];
        lines_.collectCount = lineNumber_;
        return std::nullopt;
      }
      case LineKind::CollectItems: {
        // Only the goal held when the line is read gives its values a place.
        if (board_.target != Target::COLLECT && board_.target != Target::INGREDIENT) return std::nullopt;
        std::vector<int32_t> v;
        if (auto r = Several(*k, text, 0, 2, v)) return r;
        for (size_t j = 0; j < v.size(); ++j) {
          if (board_.target == Target::COLLECT) {
            board_.collectItems[j] = static_cast<CollectItems>(v[j]);
          } else {
            board_.ingrTarget[j] = static_cast<Ingredients>(v[j]);
          }
        }
        lines_.collectItems = lineNumber_;
        return std::nullopt;
      }
      case LineKind::Grid: break;
    }
    return ApplyGrid(line);
  }

  template <typename Set>
  Reason One(const Keyword& k, const std::string& text, Set set) {
    if (text.empty()) return Named(k.name) + " needs a value";
    auto v = ParseInt(text);
    if (!v) return Named(k.name) + " value " + Quote(text) + " is not a decimal integer";
    set(*v);
    return std::nullopt;
  }

  // Parses the first `used` pieces (all of them, up to `most`, when `used` is 0)
  // after checking there are at least `used` and at most `most` when it counts.
  Reason Several(const Keyword& k, const std::string& text, size_t used, size_t most, std::vector<int32_t>& out) {
    const auto pieces = SplitValues(text);
    if (pieces.size() < used) return Named(k.name) + " needs " + CountWord(used) + " values";
    if (used == 0 && pieces.size() > most)
      return Named(k.name) + " has more than " + CountWord(most) + " values";
    const size_t n = used == 0 ? pieces.size() : used;
    for (size_t j = 0; j < n; ++j) {
      auto v = ParseInt(pieces[j]);
      if (!v) return Named(k.name) + " value " + Quote(pieces[j]) + " is not a decimal integer";
      out.push_back(*v);
    }
    return std::nullopt;
  }

  Reason ApplySize(const Keyword& k, const std::string& text) {
    std::vector<int32_t> v;
    if (auto r = Several(k, text, 2, 2, v)) return r;
    const int64_t cols = v[0], rows = v[1];
    const std::string size = std::to_string(cols) + "/" + std::to_string(rows);
    if (cols < 0 || rows < 0) return Named(k.name) + " " + size + " has a negative value";
    const int64_t cells = cols * rows;
    if (cells == 0) return Named(k.name) + " " + size + " gives a board without cells";
    if (cells > kMaxCells)
      return Named(k.name) + " " + size + " gives " + std::to_string(cells) + " cells, more than the " +
             std::to_string(kMaxCells) + " a board may have";
    board_.maxCols = v[0];
    board_.maxRows = v[1];
    board_.squaresArray = std::vector<engine::Ref<Square>>(static_cast<size_t>(cells));
    board_.levelSquaresFile = std::vector<SquareBlocks>(static_cast<size_t>(cells));
    lines_.size = lineNumber_;
    return std::nullopt;
  }

  // One row of cell codes at the grid-row counter; codes past the width spill
  // into the next row's first records.
  Reason ApplyGrid(std::string_view line) {
    std::vector<std::string_view> codes;
    size_t i = 0;
    while (i < line.size()) {
      if (line[i] == ' ') {
        ++i;
        continue;
      }
      size_t end = line.find(' ', i);
      if (end == std::string_view::npos) end = line.size();
      codes.push_back(line.substr(i, end - i));
      i = end;
    }
    const int64_t first = gridRow_ * static_cast<int64_t>(board_.maxCols);
    const auto records = static_cast<int64_t>(board_.levelSquaresFile.size());
    // Check the whole row before writing any of it.
    for (size_t j = 0; j < codes.size(); ++j) {
      const std::string_view code = codes[j];
      if (code.size() < 2) return "cell code " + Quote(code) + " has fewer than two characters";
      if (!IsDigit(code[0]) || !IsDigit(code[1]))
        return "cell code " + Quote(code) + " has a character that is not a decimal digit";
      const int64_t index = first + static_cast<int64_t>(j);
      if (records == 0) return "grid line with no cell table to fill (no \"SIZE\" line before it)";
      if (index < 0 || index >= records)
        return "cell code " + std::to_string(j + 1) + " of grid row " + std::to_string(gridRow_) +
               " is beyond the last of the " + std::to_string(records) + " cell records";
    }
    for (size_t j = 0; j < codes.size(); ++j) {
      SquareBlocks& record = board_.levelSquaresFile[static_cast<size_t>(first + static_cast<int64_t>(j))];
      record.block = static_cast<SquareTypes>(codes[j][0] - '0');
      record.obstacle = static_cast<SquareTypes>(codes[j][1] - '0');
    }
    ++gridRow_;
    return std::nullopt;
  }

  Board& board_;
  int level_;
  int64_t gridRow_ = 0;
  int lineNumber_ = 0;  // of the line being read, counting every line from 1
  LevelLines lines_;    // where this file set the values the last checks look at
};

}  // namespace

bool Board::LoadStoredLevel(int level) {
  if (!engine::Engine::Exists()) return LevelText::Fail(*this, currentLevel, 0, "no engine to read the level from");
  if (level == 0) level = 1;
  currentLevel = level;
  return LoadDataFromLocal(level);
}

bool Board::LoadDataFromLocal(int level) {
  const std::string name = "Levels/" + std::to_string(level);
  if (!engine::Engine::Exists()) return LevelText::Fail(*this, level, 0, "no engine to read " + Named(name) + " from");
  const std::optional<std::string> text = engine::Engine::Get().resources.LoadText(name);
  if (!text) return LevelText::Fail(*this, level, 0, "no level file " + Named(name));
  return LevelText(*this, level).Load(*text);
}

bool Board::ProcessGameDataFromString(const std::string& mapText) {
  return LevelText(*this, currentLevel).Load(mapText);
}

int Board::CountBlockLayers() const {
  int layers = 0;
  for (const SquareBlocks& record : levelSquaresFile) {
    layers += KindOf(record.block).blockLayers;
  }
  return layers;
}
