// Pieces falling straight down past holes, and sliding diagonally past blocks.
#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"

void Square::FallOut() {
  Item* piece = item.get();
  LevelManager* lm = LevelManager::THIS;
  // A piece being cleared that still holds its cell (to leave a special piece there) stays.
  if (!piece || piece->destroying || !lm) return;
  Square* target = GetNeighborBottom();
  if (!target) return;
  if (target->IsNone()) {
    for (int r = target->row + 1; r < lm->maxRows; ++r)
      if (Square* below = lm->GetSquare(col, r); below && !below->IsNone()) {
        target = below;
        break;
      }
  }
  if (target->IsNone() || IsSolidKind(target->type)) return;
  if (!target->item) piece->CheckNeedToFall(target);
}

void Item::CheckNeedToFall(Square* target) {
  if (square && square->item.get() == this) square->item.reset();
  target->item = this;
  square = target;
}

bool Item::GetNearEmptySquares() {
  LevelManager* lm = LevelManager::THIS;
  if (!lm || !square || destroying) return false;
  bool moved = false;
  auto slideInto = [&](int col, int row) {
    Square* d = lm->GetSquare(col, row, true);
    if (!d || !d->CanGoInto() || d->item || falling) return false;
    CheckNeedToFall(d);
    StartFalling();
    return true;
  };
  const int c = square->col, r = square->row;
  if (r < lm->maxRows - 1 && c < lm->maxCols - 1) moved = slideInto(c + 1, r + 1);
  const int c2 = square->col, r2 = square->row;
  if (r2 < lm->maxRows - 1 && c2 >= 1 && slideInto(c2 - 1, r2 + 1)) moved = true;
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
