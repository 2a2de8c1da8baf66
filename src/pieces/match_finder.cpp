// The run finder: whether a line of one colour runs through a cell and how
// long it is. The swap asks it whether a move is valid, the resolution loop
// whether the board is still, the reshuffle where the ready lines are.
#include <algorithm>
#include <unordered_set>

#include "board/square.h"
#include "pieces/cell_search.h"
#include "pieces/item.h"
#include "pieces/piece_field.h"

namespace {

bool TableHolds(const RunTable& table, const Item* piece) {
  return std::any_of(table.begin(), table.end(), [piece](const auto& entry) { return entry.second == piece; });
}

// Every key is the table's size - 1 when the piece went in, so keys never repeat.
void Record(RunTable& table, Item* piece) { table.emplace(static_cast<int>(table.size()) - 1, piece); }

void CopyInto(RunTable& to, const RunTable& from) {
  for (const auto& entry : from) Record(to, entry.second.get());
}

// The run search with the cell's field looked up once for the whole run.
void Extend(Square& cell, int color, RunTable& countedSquares, FindSeparating separating, const PieceField* field) {
  Item* piece = cell.item.get();
  if (!piece || piece->destroying || piece->color() != color) return;
  if (TableHolds(countedSquares, piece)) return;
  // Colour bombs and ingredients never stand in a line, not even with their own kind.
  if (piece->currentType == ItemsTypes::INGREDIENT || piece->currentType == ItemsTypes::BOMB) return;
  // While the refill is checked, only the new pieces may make a line.
  if (field && field->onlyFalling && !piece->justCreatedItem) return;
  Record(countedSquares, piece);

  Square* first = nullptr;
  Square* second = nullptr;
  if (separating == FindSeparating::HORIZONTAL) {
    first = cell.GetNeighborLeft();
    second = cell.GetNeighborRight();
  } else if (separating == FindSeparating::VERTICAL) {
    first = cell.GetNeighborTop();
    second = cell.GetNeighborBottom();
  }
  if (first) Extend(*first, color, countedSquares, separating, field);
  if (second) Extend(*second, color, countedSquares, separating, field);
}

}  // namespace

void FindMoreMatches(Square& cell, int color, RunTable& countedSquares, FindSeparating separating) {
  Extend(cell, color, countedSquares, separating, PieceField::Of(cell));
}

std::vector<Item*> FindMatchesAround(Square& cell, FindSeparating separating, int matches) {
  std::vector<Item*> result;
  Item* piece = cell.item.get();
  if (!piece) return result;
  PieceField* field = PieceField::Of(cell);
  RunTable run;
  // With NONE the vertical line wins; the horizontal one is tried only when it is too short.
  if (separating != FindSeparating::HORIZONTAL) {
    Extend(cell, piece->color(), run, FindSeparating::VERTICAL, field);
    if (field) CopyInto(field->countedSquares, run);
    if (static_cast<int>(run.size()) < matches) run.clear();
  }
  if (separating != FindSeparating::VERTICAL) {
    Extend(cell, piece->color(), run, FindSeparating::HORIZONTAL, field);
    if (field) CopyInto(field->countedSquares, run);
    if (static_cast<int>(run.size()) < matches) run.clear();
  }
  result.reserve(run.size());
  for (const auto& entry : run) result.push_back(entry.second.get());
  return result;
}

std::vector<std::vector<Item*>> PieceField::GetMatches(FindSeparating separating, int matches) {
  newCombines.clear();
  countedSquares.clear();
  std::vector<std::vector<Item*>> found;
  // countedSquares only grows during the scan and its keys rise with every
  // insertion, so the pieces seen so far are mirrored here for quick look-ups.
  // No piece is destroyed during a scan, so the raw pointers stay valid.
  std::unordered_set<const Item*> visited;
  int mirroredUpTo = -2;  // keys start at -1
  for (int col = 0; col < maxCols; ++col) {
    for (int row = 0; row < maxRows; ++row) {
      Square* square = GetSquare(col, row);
      if (!square) continue;
      // A piece any earlier search visited never starts a run; a later run may still include it.
      if (const Item* piece = square->item.get(); piece && visited.count(piece)) continue;
      std::vector<Item*> run = FindMatchesAround(*square, separating, matches);
      for (auto it = countedSquares.upper_bound(mirroredUpTo); it != countedSquares.end(); ++it)
        visited.insert(it->second.get());
      if (!countedSquares.empty()) mirroredUpTo = countedSquares.rbegin()->first;
      if (static_cast<int>(run.size()) < matches) continue;
      newCombines.emplace_back(run.begin(), run.end());
      found.push_back(std::move(run));
    }
  }
  return found;
}
