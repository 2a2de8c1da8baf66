// The board-wide questions every part of play asks about cells and pieces.
#include <algorithm>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"
#include "platform/engine.h"

// With safe set, a position off the board is pulled to the nearest edge cell; otherwise it gives
// null. A board without columns or rows gives null either way, which also keeps the clamp bounds
// in order.
Square* LevelManager::GetSquare(int col, int row, bool safe) const {
  if (maxCols <= 0 || maxRows <= 0) return nullptr;
  if (safe) {
    row = std::clamp(row, 0, maxRows - 1);
    col = std::clamp(col, 0, maxCols - 1);
  } else if (row >= maxRows || col >= maxCols || row < 0 || col < 0) {
    return nullptr;
  }
  // Cells are stored row by row: with 9 columns, column 2 of row 3 is index 2 + 3 * 9 = 29. The
  // size check covers dimensions that are set while the array is still shorter.
  const size_t index = static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(maxCols);
  return index < squaresArray.size() ? squaresArray[index].get() : nullptr;
}

namespace {
Item* PieceOf(const Square* s) { return s ? s->item.get() : nullptr; }
}  // namespace

// An off-board row is clamped to the nearest one. Cells without a piece stay in the list as null,
// so an entry's index is its column.
std::vector<Item*> LevelManager::GetRow(int row) const {
  std::vector<Item*> out;
  if (maxRows <= 0) return out;
  row = std::clamp(row, 0, maxRows - 1);
  for (int c = 0; c < maxCols; ++c) out.push_back(PieceOf(GetSquare(c, row)));
  return out;
}

std::vector<Item*> LevelManager::GetColumn(int col) const {
  std::vector<Item*> out;
  if (maxCols <= 0) return out;
  col = std::clamp(col, 0, maxCols - 1);
  for (int r = 0; r < maxRows; ++r) out.push_back(PieceOf(GetSquare(col, r)));
  return out;
}

// The row is not clamped here, unlike in GetRow: an off-board row finds no cells and gives an
// empty list.
std::vector<Square*> LevelManager::GetRowSquaresObstacles(int row) const {
  std::vector<Square*> out;
  for (int c = 0; c < maxCols; ++c)
    if (Square* s = GetSquare(c, row); s && s->IsHaveDestroybleObstacle()) out.push_back(s);
  return out;
}

std::vector<Square*> LevelManager::GetColumnSquaresObstacles(int col) const {
  std::vector<Square*> out;
  for (int r = 0; r < maxRows; ++r)
    if (Square* s = GetSquare(col, r); s && s->IsHaveDestroybleObstacle()) out.push_back(s);
  return out;
}

// Gives nine entries row by row, the centre cell's own piece fifth. Clamping repeats edge cells:
// around (0, 0) the corner piece appears four times. Callers must expect duplicates and nulls.
std::vector<Item*> LevelManager::GetItemsAround(const Square& square) const {
  std::vector<Item*> out;
  for (int r = square.row - 1; r <= square.row + 1; ++r)
    for (int c = square.col - 1; c <= square.col + 1; ++c) out.push_back(PieceOf(GetSquare(c, r, true)));
  return out;
}

std::vector<Item*> LevelManager::GetItems() const {
  std::vector<Item*> out;
  for (int r = 0; r < maxRows; ++r)
    for (int c = 0; c < maxCols; ++c) out.push_back(PieceOf(GetSquare(c, r)));
  return out;
}

// Searches each column upwards for its lowest cell that is not NONE. A column with no such cell
// adds nothing, so an index here need not match a column.
std::vector<Square*> LevelManager::GetBottomRow() const {
  std::vector<Square*> out;
  for (int c = 0; c < maxCols; ++c)
    for (int r = maxRows - 1; r >= 0; --r)
      if (Square* s = GetSquare(c, r); s && !s->IsNone()) {
        out.push_back(s);
        break;
      }
  return out;
}

// Asks the engine for its live pieces instead of walking the cells; without an engine the list is
// empty.
std::vector<Item*> LevelManager::LivePieces() const {
  if (!engine::Engine::Exists()) return {};
  return engine::Engine::Get().LiveComponents<Item>();
}

std::vector<Item*> LevelManager::GetIngredients(int i) const {
  std::vector<Item*> out;
  if (i < 0 || i > 1) return out;
  // Ingredient pieces carry their kind plus 1000 as COLOR, so a slot holding kind 2 matches 1002.
  const int colour = 1000 + static_cast<int>(ingrTarget[static_cast<size_t>(i)]);
  for (Item* item : LivePieces())
    if (item->currentType == ItemsTypes::INGREDIENT && item->COLOR == colour) out.push_back(item);
  return out;
}

std::vector<Item*> LevelManager::GetAllExtaItems() const {
  std::vector<Item*> out;
  for (Item* item : LivePieces())
    if (item->currentType != ItemsTypes::NONE) out.push_back(item);
  return out;
}

std::vector<Item*> LevelManager::GetRandomItems(int count) const {
  std::vector<Item*> candidates;
  for (Item* item : LivePieces())
    if (item->currentType == ItemsTypes::NONE && item->nextType == ItemsTypes::NONE && !item->destroying)
      candidates.push_back(item);
  // A negative count becomes 0 before the unsigned cast, which would otherwise make it huge. The
  // cap at the candidate count lets the redraw loop below end: asking for 5 of 3 gives 3.
  const size_t want = std::min(static_cast<size_t>(std::max(count, 0)), candidates.size());
  std::vector<Item*> picked;
  auto& random = engine::Engine::Get().random;
  while (picked.size() < want) {
    Item* pick = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    // A piece already drawn is skipped and drawn again, so the picks are distinct.
    if (std::find(picked.begin(), picked.end(), pick) == picked.end()) picked.push_back(pick);
  }
  return picked;
}
