// Pieces falling straight down past holes, and sliding diagonally past blocks.
#include "board/board.h"
#include "board/square.h"
#include "pieces/cell_search.h"
#include "pieces/item.h"
#include "pieces/piece_field.h"

namespace {

/// The cell the piece of `from` would fall into now, or none: the first cell below that is
/// not a hole, when a piece may enter it and none stands there yet.
Square* FallTarget(const Square& from) {
  Item* piece = from.item.get();
  const Board* b = from.board;
  // A piece being cleared that still holds its cell (to leave a special piece there) stays.
  if (!piece || piece->destroying || !b) return nullptr;
  Square* target = from.GetNeighborBottom();
  if (!target) return nullptr;
  if (target->IsNone()) {
    for (int r = target->row + 1; r < b->maxRows; ++r)
      if (Square* below = b->GetSquare(from.col, r); below && !below->IsNone()) {
        target = below;
        break;
      }
  }
  if (target->IsNone() || IsSolidKind(target->type) || target->item) return nullptr;
  return target;
}

}  // namespace

void FallOut(Square& cell) {
  if (Square* target = FallTarget(cell)) cell.item->CheckNeedToFall(target);
}

bool PieceField::AnyPieceCanFall() const {
  for (int col = 0; col < maxCols; ++col)
    for (int row = 0; row < maxRows; ++row)
      if (const Square* s = GetSquare(col, row); s && FallTarget(*s)) return true;
  return false;
}

void Item::CheckNeedToFall(Square* target) {
  if (square && square->item.get() == this) square->item.reset();
  target->item = this;
  square = target;
}

bool Item::GetNearEmptySquares() {
  const Board* b = square ? square->board : nullptr;
  if (!b || destroying) return false;
  bool moved = false;
  auto slideInto = [&](int col, int row) {
    Square* d = b->GetSquare(col, row, true);
    if (!d || !d->CanGoInto() || d->item || falling) return false;
    CheckNeedToFall(d);
    StartFalling();
    return true;
  };
  const int c = square->col, r = square->row;
  if (r < b->maxRows - 1 && c < b->maxCols - 1) moved = slideInto(c + 1, r + 1);
  const int c2 = square->col, r2 = square->row;
  if (r2 < b->maxRows - 1 && c2 >= 1 && slideInto(c2 - 1, r2 + 1)) moved = true;
  return moved;
}

Item* Item::GetLeftItem() const {
  Square* left = square ? square->GetNeighborLeft() : nullptr;
  return left ? left->item.get() : nullptr;
}

Item* Item::GetTopItem() const {
  Square* top = square ? square->GetNeighborTop() : nullptr;
  return top ? top->item.get() : nullptr;
}
