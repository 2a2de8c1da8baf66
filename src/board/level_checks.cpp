#include "board/level_checks.h"

#include <array>
#include <cstddef>
#include <string>

#include "board/cell_kinds.h"
#include "board/types.h"
#include "board/level_data.h"

namespace {

using Fault = std::optional<LevelFault>;

std::string Str(int v) { return std::to_string(v); }

// Said after a reason about a value that no line of this file set.
std::string Carried(const char* keyword, int line) {
  if (line > 0) return "";
  return std::string(" (the file has no \"") + keyword + "\" line and keeps the value from before)";
}

Fault CheckColours(const LevelData& level, const LevelLines& lines) {
  // Fewer colours and the fill's recolouring never runs out of ready lines;
  // more and the pieces past the sixth have no picture of their own.
  if (level.colorLimit >= kFewestColours && level.colorLimit <= kPieceColours) return std::nullopt;
  return LevelFault{lines.colorLimit, "colour count " + Str(level.colorLimit) + " is outside " + Str(kFewestColours) +
                                          "\u2026" + Str(kPieceColours) + Carried("COLOR LIMIT", lines.colorLimit)};
}

// A STARS line is checked as it is read; this catches thresholds no line set,
// such as the 0/0/0 a run starts with, which would give three stars for any score.
Fault CheckStars(const LevelData& level, const LevelLines& lines) {
  if (level.star3 > 0 && level.star1 < level.star2 && level.star2 < level.star3) return std::nullopt;
  return LevelFault{lines.stars, "star scores " + Str(level.star1) + "/" + Str(level.star2) + "/" + Str(level.star3) +
                                     " do not rise to a third above 0" + Carried("STARS", lines.stars)};
}

Fault CheckLimit(const LevelData& level, const LevelLines& lines) {
  if (level.limitType != LIMIT::MOVES && level.limitType != LIMIT::TIME)
    return LevelFault{lines.limit, "limit kind " + Str(static_cast<int>(level.limitType)) +
                                       " is neither moves (0) nor time (1)" + Carried("LIMIT", lines.limit)};
  if (level.Limit < 1)
    return LevelFault{lines.limit, "limit " + Str(level.Limit) + " is below 1" + Carried("LIMIT", lines.limit)};
  return std::nullopt;
}

Fault CheckMode(const LevelData& level, const LevelLines& lines) {
  const int mode = static_cast<int>(level.target);
  if (mode >= static_cast<int>(Target::SCORE) && mode <= static_cast<int>(Target::BLOCKS)) return std::nullopt;
  return LevelFault{lines.mode, "goal " + Str(mode) + " is none of score (0), collect (1), ingredient (2), blocks (3)" +
                                    Carried("MODE", lines.mode)};
}

// What a cell of the file holds once the board is built: block digits 1, 2
// and 5 carry the obstacle digit, every other digit but 0 is a plain cell.
enum class Holds { Nothing, WiredPiece, Piece };

Holds CellHolds(const SquareBlocks& r) {
  const CellKind& block = KindOf(r.block);
  if (block.hole) return Holds::Nothing;
  if (!block.carriesObstacle) return Holds::Piece;
  const CellKind& obstacle = KindOf(r.obstacle);
  if (!obstacle.layerName) return Holds::Piece;  // no obstacle is laid for this digit
  if (obstacle.fills) return Holds::Nothing;
  return obstacle.holdsPiece ? Holds::WiredPiece : Holds::Piece;
}

// The level's cells as the file leaves them.
class FileBoard {
 public:
  explicit FileBoard(const LevelData& level)
      : level_(level), cols_(level.maxCols > 0 ? level.maxCols : 0),
        rows_(cols_ > 0 ? static_cast<int>(level.levelSquaresFile.size() / static_cast<size_t>(cols_)) : 0) {}

  int cols() const { return cols_; }
  int rows() const { return rows_; }

  Holds At(int col, int row) const {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return Holds::Nothing;
    return CellHolds(Record(col, row));
  }

  // A move swaps two pieces that are free to move, cells t and m side by side,
  // and lines up three in a row or column through t without m. Colours aside,
  // that is the only shape a possible move can take.
  bool HasRoomForAMove() const {
    constexpr std::array<std::array<int, 2>, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < cols_; ++c) {
        if (At(c, r) != Holds::Piece) continue;
        for (const auto& side : kSides) {
          const int mc = c + side[0], mr = r + side[1];
          if (At(mc, mr) != Holds::Piece) continue;
          if (LineThrough(c, r, 1, 0, mc, mr) || LineThrough(c, r, 0, 1, mc, mr)) return true;
        }
      }
    return false;
  }

  // Ingredients leave the board from the lowest cell of each column (holes
  // below it aside). Any such cell can come to hold one, once its blocks and
  // wires are broken, except one filled by an undestroyable block.
  bool ExitForIngredients() const {
    for (int c = 0; c < cols_; ++c)
      for (int r = rows_ - 1; r >= 0; --r) {
        const SquareBlocks& cell = Record(c, r);
        if (KindOf(cell.block).hole) continue;
        if (!FilledForGood(cell)) return true;
        break;
      }
    return false;
  }

  bool CellAboveTheBottomRow() const {
    for (int r = 0; r + 1 < rows_; ++r)
      for (int c = 0; c < cols_; ++c)
        if (At(c, r) != Holds::Nothing) return true;
    return false;
  }

 private:
  const SquareBlocks& Record(int col, int row) const {
    return level_.levelSquaresFile[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)];
  }

  // Block digits 1, 2 and 5 carry the obstacle digit (see CellHolds).
  static bool FilledForGood(const SquareBlocks& r) {
    const CellKind& obstacle = KindOf(r.obstacle);
    return KindOf(r.block).carriesObstacle && obstacle.layerName && obstacle.unbreakable;
  }

  // Three cells holding pieces along (dc, dr) with (c, r) among them and (mc, mr) not.
  bool LineThrough(int c, int r, int dc, int dr, int mc, int mr) const {
    for (int first = -2; first <= 0; ++first) {
      bool line = true;
      for (int i = first; i < first + 3 && line; ++i) {
        const int lc = c + i * dc, lr = r + i * dr;
        line = At(lc, lr) != Holds::Nothing && !(lc == mc && lr == mr);
      }
      if (line) return true;
    }
    return false;
  }

  const LevelData& level_;
  int cols_, rows_;
};

Fault CheckBoard(const LevelData& level, const LevelLines& lines) {
  if (FileBoard(level).HasRoomForAMove()) return std::nullopt;
  return LevelFault{lines.size,
                    "the board has no room for a move: a move needs three cells in a line that hold pieces and a "
                    "fourth beside them to swap in (holes, solid, undestroyable and spreading blocks hold no piece; "
                    "a wired piece cannot swap)" +
                        Carried("SIZE", lines.size)};
}

// Goal slots are numbered from 1 in messages, as a designer counts them.
Fault CheckCollect(const LevelData& level, const LevelLines& lines) {
  const int line = lines.collectItems > 0 ? lines.collectItems : lines.collectCount;
  for (size_t j = 0; j < 2; ++j) {
    const int count = level.ingrCountTarget[j];
    if (count <= 0) continue;
    const int colour = static_cast<int>(level.collectItems[j]);
    const std::string slot = "goal slot " + Str(static_cast<int>(j) + 1);
    if (colour == 0) return LevelFault{line, slot + " asks for " + Str(count) + " pieces but names no colour"};
    if (colour < 1 || colour > level.colorLimit)
      return LevelFault{line, slot + " colour " + Str(colour) + " is outside the level's " + Str(level.colorLimit) +
                                  " colours (1\u2026" + Str(level.colorLimit) + ")"};
  }
  return std::nullopt;
}

Fault CheckIngredients(const LevelData& level, const LevelLines& lines) {
  const int line = lines.collectItems > 0 ? lines.collectItems : lines.collectCount;
  bool wanted = false;
  for (size_t j = 0; j < 2; ++j) {
    const int count = level.ingrCountTarget[j];
    if (count <= 0) continue;
    wanted = true;
    const int kind = static_cast<int>(level.ingrTarget[j]);
    if (kind != 1 && kind != 2)
      return LevelFault{line, "goal slot " + Str(static_cast<int>(j) + 1) + " asks for " + Str(count) +
                                  " ingredients but its kind " + Str(kind) + " is not an ingredient (1 or 2)"};
  }
  if (!wanted)
    return LevelFault{lines.collectCount, "an ingredient level with no ingredient to bring down (no goal slot has "
                                          "a count above 0)"};
  if (!FileBoard(level).CellAboveTheBottomRow())
    return LevelFault{lines.size, "no ingredient can appear: ingredients start above the bottom row, and no cell "
                                  "there holds a piece"};
  if (!FileBoard(level).ExitForIngredients())
    return LevelFault{lines.size, "no ingredient can leave the board: ingredients leave from the lowest cell of a "
                                  "column, and in every column that cell is an undestroyable block" +
                                      Carried("SIZE", lines.size)};
  return std::nullopt;
}

}  // namespace

std::optional<LevelFault> FindLevelFault(const LevelData& level, const LevelLines& lines) {
  for (auto check : {CheckColours, CheckStars, CheckLimit, CheckMode, CheckBoard})
    if (Fault f = check(level, lines)) return f;
  if (level.target == Target::COLLECT) return CheckCollect(level, lines);
  if (level.target == Target::INGREDIENT) return CheckIngredients(level, lines);
  return std::nullopt;
}
