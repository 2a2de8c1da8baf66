#pragma once
// One group of same-coloured pieces found by the group finder.
#include <memory>
#include <vector>

#include "pieces/item_types.h"
#include "platform/math.h"

class Item;

class Combine {
 public:
  Item* addingItem = nullptr;       // the piece most recently added
  std::vector<Item*> items;         // in order of addition; a merged group lists the shared piece twice
  int vCount = 0;
  int hCount = 0;
  engine::Vector2 latestItemPositionH{-1, -1};  // (column, row) of the last piece counted horizontally
  engine::Vector2 latestItemPositionV{-1, -1};
  ItemsTypes nextType = ItemsTypes::NONE;

  /// Adds a piece and updates the counts.
  void AddingItem(Item* item);
  bool CompareColumns(const Item* item) const;
  bool CompareRows(const Item* item) const;
  Item* PreviousItem() const;
};
