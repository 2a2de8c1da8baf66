#pragma once
// One group of same-coloured pieces found by the group finder: a row or
// column line while the board is scanned, or two crossing lines merged into
// an L, T or cross.
#include <vector>

#include "pieces/item.h"
#include "pieces/item_types.h"
#include "platform/math.h"
#include "platform/ref.h"

class Combine {
 public:
  engine::Ref<Item> addingItem;  // the piece most recently added
  ItemRefs items;                // in order of addition; a merged group lists the shared piece twice
  int vCount = 0;                // vertical length
  int hCount = 0;                // horizontal length
  engine::Vector2 latestItemPositionH{-1, -1};  // (column, row) of the last piece counted horizontally
  engine::Vector2 latestItemPositionV{-1, -1};  // (column, row) of the last piece counted vertically
  ItemsTypes nextType = ItemsTypes::NONE;       // the special piece this group leaves behind

  /// Adds a piece and counts it along the axis it extends the group on: a
  /// piece right of the previous one lengthens the row, one below it the column.
  void AddingItem(Item* item);
  /// True when the group is empty or the previous piece stands in a column left of `item`.
  bool CompareColumns(const Item* item) const;
  /// True when the group is empty or the previous piece stands in a row above `item`.
  bool CompareRows(const Item* item) const;
  /// The last piece added, or none for an empty group.
  Item* PreviousItem() const;
};
