/*
 * Answers what a cell allows from the KindOf entry of its type, and finds its neighbours through
 * the board. Rows count downwards from 0 at the top, so the cell above is row - 1.
 */
#include "board/square.h"

#include "board/board.h"
#include "board/cell_kinds.h"

bool IsSolidKind(SquareTypes type) { return KindOf(type).fills; }

bool Square::CanGoInto() const { return !KindOf(type).hole && !KindOf(type).fills; }

bool Square::CanGoOut() const { return !KindOf(type).holdsPiece; }

bool Square::IsHaveDestroybleObstacle() const { return KindOf(type).brokenFromBeside; }

bool Square::IsHaveSolidAbove() const {
  for (int r = row; r >= 0; --r) {
    // Without a board only this cell's own kind is tested.
    const Square* s = board ? board->GetSquare(col, r) : (r == row ? this : nullptr);
    if (s && IsSolidKind(s->type)) return true;
  }
  return false;
}

Square* Square::GetNeighborLeft(bool safe) const {
  // Column -1 is refused here, while the right edge is left to GetSquare.
  if (!safe && col == 0) return nullptr;
  return board->GetSquare(col - 1, row, safe);
}

Square* Square::GetNeighborRight(bool safe) const { return board->GetSquare(col + 1, row, safe); }

Square* Square::GetNeighborTop(bool safe) const {
  if (!safe && row == 0) return nullptr;
  return board->GetSquare(col, row - 1, safe);
}

Square* Square::GetNeighborBottom(bool safe) const { return board->GetSquare(col, row + 1, safe); }

std::vector<Square*> Square::GetAllNeghbors() const {
  std::vector<Square*> out;
  // DestroyBlock passes its hit on in this order, and null neighbours are left out.
  for (Square* s : {GetNeighborBottom(), GetNeighborTop(), GetNeighborLeft(), GetNeighborRight()})
    if (s) out.push_back(s);
  return out;
}
