// Fuzzes the level file parser. Whatever the text, the load either leaves a
// level that can be built and played (a board of known cells, three to six
// colours, rising stars, a limit of at least one), or refuses it with a reason
// and a line of the file. The same text always loads the same way.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/board.h"
#include "platform/log.h"

#include "fuzz_failure.h"
#include "file_board.h"

namespace {

// A cell code's digits: 0 to 7 name a kind, 8 and 9 stand for a plain cell.
bool KnownCell(SquareTypes t) { return static_cast<int>(t) >= 0 && static_cast<int>(t) <= 9; }

bool SameLevel(const LevelData& a, const LevelData& b) {
  if (a.target != b.target || a.maxCols != b.maxCols || a.maxRows != b.maxRows || a.limitType != b.limitType ||
      a.Limit != b.Limit || a.colorLimit != b.colorLimit || a.star1 != b.star1 || a.star2 != b.star2 ||
      a.star3 != b.star3 || a.ingrCountTarget != b.ingrCountTarget || a.collectItems != b.collectItems ||
      a.ingrTarget != b.ingrTarget || a.targetScore != b.targetScore ||
      a.levelSquaresFile.size() != b.levelSquaresFile.size())
    return false;
  for (size_t i = 0; i < a.levelSquaresFile.size(); ++i)
    if (a.levelSquaresFile[i].block != b.levelSquaresFile[i].block ||
        a.levelSquaresFile[i].obstacle != b.levelSquaresFile[i].obstacle)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Log::Clear();
  FileBoard board;
  const bool loaded = board.ProcessGameDataFromString(text);

  FileBoard again;
  if (again.ProcessGameDataFromString(text) != loaded) Fail("the same text loaded once and refused once", text);

  if (!loaded) {
    const Board::LoadError& e = board.lastLoadError;
    if (e.reason.empty()) Fail("refused without a reason", text);
    int lines = 1;
    for (char c : text) lines += c == '\n';
    if (e.line < 0 || e.line > lines) Fail("refused naming line " + std::to_string(e.line), text);
    if (e.reason != again.lastLoadError.reason || e.line != again.lastLoadError.line)
      Fail("the same text refused for two reasons", text);
    return 0;
  }

  if (!SameLevel(board, again)) Fail("the same text gave two levels", text);
  if (board.maxCols < 1 || board.maxRows < 1) Fail("an empty board", text);
  if (board.levelSquaresFile.size() != static_cast<size_t>(board.maxCols) * static_cast<size_t>(board.maxRows))
    Fail("a cell table that does not match the board's size", text);
  for (const SquareBlocks& cell : board.levelSquaresFile)
    if (!KnownCell(cell.block) || !KnownCell(cell.obstacle)) Fail("an unknown cell", text);
  if (board.colorLimit < kFewestColours || board.colorLimit > kPieceColours) Fail("a colour count out of range", text);
  if (!(board.star1 < board.star2 && board.star2 < board.star3)) Fail("stars that do not rise", text);
  if (board.Limit < 1) Fail("a limit below one", text);
  if (board.limitType != LIMIT::MOVES && board.limitType != LIMIT::TIME) Fail("an unknown limit kind", text);
  const int target = static_cast<int>(board.target);
  if (target < 0 || target > 3) Fail("an unknown goal", text);
  return 0;
}
