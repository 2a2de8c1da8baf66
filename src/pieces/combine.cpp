// One group of the group finder and how it counts its lengths.
#include "pieces/combine.h"

#include "board/square.h"
#include "platform/game_object.h"

namespace {

// A piece's place on the board; a piece without a cell counts as off the board.
int ColumnOf(const Item* item) { return item && item->square ? item->square->col : -1; }
int RowOf(const Item* item) { return item && item->square ? item->square->row : -1; }

}  // namespace

Item* Combine::PreviousItem() const { return items.empty() ? nullptr : items.back().get(); }

bool Combine::CompareColumns(const Item* item) const {
  if (items.empty()) return true;
  return ColumnOf(PreviousItem()) < ColumnOf(item);
}

bool Combine::CompareRows(const Item* item) const {
  if (items.empty()) return true;
  return RowOf(PreviousItem()) < RowOf(item);
}

void Combine::AddingItem(Item* item) {
  addingItem = item;
  const auto col = static_cast<float>(ColumnOf(item));
  const auto row = static_cast<float>(RowOf(item));
  if (CompareColumns(item)) {
    // A piece in another row than the last one counted horizontally starts the row count over.
    if (latestItemPositionH.y != row && latestItemPositionH.y > -1) hCount = 0;
    hCount += 1;
    latestItemPositionH = {col, row};
  } else if (CompareRows(item)) {
    if (latestItemPositionV.x != col && latestItemPositionV.x > -1) vCount = 0;
    vCount += 1;
    latestItemPositionV = {col, row};
  }
  // A row of pieces is one piece tall.
  if (hCount > 0 && vCount == 0) vCount = 1;
  items.emplace_back(item);
}
