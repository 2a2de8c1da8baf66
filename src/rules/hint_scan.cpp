// The scan for a possible move. The first move found is the hint, so the
// order matters: colour by colour, then column by column from the left, then
// row by row from the top; within a target cell the line patterns in the
// order of the table below, then the middle pattern. There is no ranking.
#include <array>

#include "board/square.h"
#include "rules/ai.h"

namespace {

struct Offset {
  int col = 0, row = 0;
};

// A piece next to the target cell T moves into it and ends a line of three
// with two pieces on the other side of T. Offsets are (column, row) from T;
// a pattern is tried only where its three cells lie on the board.
struct LinePattern {
  Offset move;
  Offset line1, line2;
  engine::Vector3 direction;  // where the moving piece goes on screen
};

constexpr engine::Vector3 kUp{0, 1, 0};
constexpr engine::Vector3 kDown{0, -1, 0};
constexpr engine::Vector3 kLeft{-1, 0, 0};
constexpr engine::Vector3 kRight{1, 0, 0};

constexpr std::array<LinePattern, 12> kLinePatterns{{
    {{0, +1}, {-1, 0}, {-2, 0}, kUp},    // from below, line to the left
    {{0, -1}, {-1, 0}, {-2, 0}, kDown},  // from above, line to the left
    {{0, +1}, {+1, 0}, {+2, 0}, kUp},    // from below, line to the right
    {{0, -1}, {+1, 0}, {+2, 0}, kDown},  // from above, line to the right
    {{+1, 0}, {0, -1}, {0, -2}, kLeft},  // from the right, line above
    {{+1, 0}, {0, +1}, {0, +2}, kLeft},  // from the right, line below
    {{-1, 0}, {0, -1}, {0, -2}, kRight},  // from the left, line above
    {{-1, 0}, {0, +1}, {0, +2}, kRight},  // from the left, line below
    {{-1, 0}, {+1, 0}, {+2, 0}, kRight},  // from the left, line going on to the right
    {{+1, 0}, {-1, 0}, {-2, 0}, kLeft},   // from the right, line going on to the left
    {{0, -1}, {0, +1}, {0, +2}, kDown},   // from above, line going on below
    {{0, +1}, {0, -1}, {0, -2}, kUp},     // from below, line going on above
}};

bool OnBoard(int col, int row, Offset o, int maxCols, int maxRows) {
  const int c = col + o.col, r = row + o.row;
  return c >= 0 && c < maxCols && r >= 0 && r < maxRows;
}

bool Wired(const Item* piece) { return piece && piece->Held(); }

/// The number of colours a piece can show: the length of a board piece's per-colour pictures.
int ColoursOnBoard(const Board& level) {
  for (const auto& cell : level.squaresArray)
    if (cell && cell->item) return static_cast<int>(cell->item->items.size());
  return 0;
}

}  // namespace

bool AI::FindPossibleMove() {
  LevelRules* level = Level();
  if (!level) return false;
  // The level cannot go while the scan runs: its cells are looked up directly.
  scanning_ = level;
  struct EndScan {
    const Board*& board;
    ~EndScan() { board = nullptr; }
  } endScan{scanning_};
  maxRows_ = level->maxRows;
  maxCols_ = level->maxCols;
  nextMoveItems.clear();
  const int colours = ColoursOnBoard(*level);
  for (int color = 0; color < colours; ++color)
    for (int col = 0; col < maxCols_; ++col)
      for (int row = 0; row < maxRows_; ++row) {
        Square* target = ScanCell(row, col);
        if (!target || !target->CanGoOut() || !target->item) continue;
        vDirection = engine::Vector3::zero();
        combineType = CombineType::LShape;
        if (TryLinePatterns(target, col, row, color)) return true;
        if (TryMiddlePattern(target, col, row, color)) return true;
      }
  nextMoveItems.clear();
  return false;
}

bool AI::TryLinePatterns(Square* target, int col, int row, int color) {
  for (const LinePattern& p : kLinePatterns) {
    if (!OnBoard(col, row, p.move, maxCols_, maxRows_) || !OnBoard(col, row, p.line1, maxCols_, maxRows_) ||
        !OnBoard(col, row, p.line2, maxCols_, maxRows_))
      continue;
    CheckSquare(ScanCell(row + p.move.row, col + p.move.col), color, true);
    CheckSquare(ScanCell(row + p.line1.row, col + p.line1.col), color);
    CheckSquare(ScanCell(row + p.line2.row, col + p.line2.col), color);
    if (nextMoveItems.size() == 3 && target->CanGoInto()) {
      tipItem = nextMoveItems[0];
      vDirection = p.direction;
      return true;
    }
    nextMoveItems.clear();
  }
  return false;
}

bool AI::TryMiddlePattern(Square* target, int col, int row, int color) {
  combineType = CombineType::VShape;
  int v = 0, h = 0;
  auto take = [&](Square* s, engine::Vector3 direction, int& count) {
    if (!s || !s->item || s->item->COLOR != color) return;
    nextMoveItems.emplace_back(s->item.get());
    vDirection = direction;
    ++count;
  };
  if (row <= maxRows_ - 2) take(ScanCell(row + 1, col), kUp, v);
  if (row >= 1) take(ScanCell(row - 1, col), kDown, v);
  if (col >= 1) take(ScanCell(row, col - 1), kRight, h);
  if (col <= maxCols_ - 2) take(ScanCell(row, col + 1), kLeft, h);

  if (nextMoveItems.size() == 3 && target->CanGoInto() && target->CanGoOut()) {
    if (v == 2 && h == 1) {
      // Between the pieces above and below: the side piece moves in.
      Item* side = nextMoveItems[2].get();
      if (!Wired(side)) {
        tipItem = side;
        vDirection = side->transform().position().x <= nextMoveItems[0]->transform().position().x ? kRight : kLeft;
        return true;
      }
    } else if (v == 1 && h == 2) {
      // Between the pieces left and right: the piece above or below moves in.
      Item* vertical = nextMoveItems[0].get();
      if (!Wired(vertical)) {
        tipItem = vertical;
        vDirection = vertical->transform().position().y <= nextMoveItems[1]->transform().position().y ? kUp : kDown;
        return true;
      }
    }
  }
  nextMoveItems.clear();
  return false;
}
