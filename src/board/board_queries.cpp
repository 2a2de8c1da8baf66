// The board-wide questions every part of play asks about cells and the pieces in them.
#include <algorithm>

#include "board/board.h"

#include "board/square.h"

Square* Board::GetSquare(int col, int row, bool safe) const {
  if (maxCols <= 0 || maxRows <= 0) return nullptr;
  if (safe) {
    row = std::clamp(row, 0, maxRows - 1);
    col = std::clamp(col, 0, maxCols - 1);
  } else if (row >= maxRows || col >= maxCols || row < 0 || col < 0) {
    return nullptr;
  }
  const size_t index = static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(maxCols);
  return index < squaresArray.size() ? squaresArray[index].get() : nullptr;
}

namespace {
Item* PieceOf(const Square* s) { return s ? s->item.get() : nullptr; }
}  // namespace

std::vector<Item*> Board::GetRow(int row) const {
  std::vector<Item*> out;
  if (maxRows <= 0) return out;
  row = std::clamp(row, 0, maxRows - 1);
  for (int c = 0; c < maxCols; ++c) out.push_back(PieceOf(GetSquare(c, row)));
  return out;
}

std::vector<Item*> Board::GetColumn(int col) const {
  std::vector<Item*> out;
  if (maxCols <= 0) return out;
  col = std::clamp(col, 0, maxCols - 1);
  for (int r = 0; r < maxRows; ++r) out.push_back(PieceOf(GetSquare(col, r)));
  return out;
}

std::vector<Square*> Board::GetRowSquaresObstacles(int row) const {
  std::vector<Square*> out;
  for (int c = 0; c < maxCols; ++c)
    if (Square* s = GetSquare(c, row); s && s->IsHaveDestroybleObstacle()) out.push_back(s);
  return out;
}

std::vector<Square*> Board::GetColumnSquaresObstacles(int col) const {
  std::vector<Square*> out;
  for (int r = 0; r < maxRows; ++r)
    if (Square* s = GetSquare(col, r); s && s->IsHaveDestroybleObstacle()) out.push_back(s);
  return out;
}

std::vector<Item*> Board::GetItemsAround(const Square& square) const {
  std::vector<Item*> out;
  for (int r = square.row - 1; r <= square.row + 1; ++r)
    for (int c = square.col - 1; c <= square.col + 1; ++c) out.push_back(PieceOf(GetSquare(c, r, true)));
  return out;
}

std::vector<Item*> Board::GetItems() const {
  std::vector<Item*> out;
  for (int r = 0; r < maxRows; ++r)
    for (int c = 0; c < maxCols; ++c) out.push_back(PieceOf(GetSquare(c, r)));
  return out;
}

std::vector<Square*> Board::GetBottomRow() const {
  std::vector<Square*> out;
  for (int c = 0; c < maxCols; ++c)
    for (int r = maxRows - 1; r >= 0; --r)
      if (Square* s = GetSquare(c, r); s && !s->IsNone()) {
        out.push_back(s);
        break;
      }
  return out;
}

