// The group finder. One row pass and one column pass build every line as a
// group; crossing lines are then merged, each group is given the special
// piece it leaves, and that piece is placed on one of the group's pieces:
// the piece the player moved when the group holds it, else a random one.
#include "pieces/combine_manager.h"

#include <algorithm>
#include <cmath>

#include "board/square.h"
#include "pieces/item.h"
#include "pieces/piece_field.h"
#include "platform/engine.h"

namespace {

template <typename T>
bool Holds(const std::vector<T*>& list, const T* value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool HoldsPiece(const ItemRefs& items, const Item* piece) {
  return piece && std::any_of(items.begin(), items.end(), [piece](const engine::Ref<Item>& r) { return r == piece; });
}

Item* PieceOf(const Square* square) { return square ? square->item.get() : nullptr; }

}  // namespace

Combine* CombineManager::NewCombine() {
  pool_.push_back(std::make_unique<Combine>());
  return pool_.back().get();
}

// A piece being cleared may still hold its cell until it has left its special piece; it
// stands in no new group.
bool CombineManager::IsSquareNotNull(const Square* square) const {
  return square && square->item && !square->item->destroying;
}

bool CombineManager::CheckColor(const Item* item, const Item* nextItem) const {
  if (!item || !nextItem) return false;
  if (nextItem->color() != item->color()) return false;
  return nextItem->currentType != ItemsTypes::BOMB && nextItem->currentType != ItemsTypes::INGREDIENT;
}

Combine* CombineManager::FindCombineInDic(const Item* item) {
  if (auto it = dic.find(item); it != dic.end()) return it->second;
  return NewCombine();
}

Combine* CombineManager::FindCombine(Item* item) {
  const Square* cell = item->square.get();
  const Square* before = nullptr;  // the cell this pass came from
  if (cell) before = vChecking ? cell->GetNeighborTop() : cell->GetNeighborLeft();
  Item* previous = PieceOf(before);
  if (CheckColor(item, previous)) return FindCombineInDic(previous);
  return NewCombine();
}

void CombineManager::AddItemToCombine(Combine* combine, Item* item) {
  combine->AddingItem(item);
  dic[item] = combine;
  if ((combine->hCount >= 3 || combine->vCount >= 3) && !Holds(tempCombines, combine))
    tempCombines.push_back(combine);
}

void CombineManager::ScanPass(bool columns) {
  const PieceField* field = field_;
  vChecking = columns;
  const int outer = columns ? maxCols : maxRows;
  const int inner = columns ? maxRows : maxCols;
  for (int a = 0; a < outer; ++a) {
    for (int b = 0; b < inner; ++b) {
      Square* square = columns ? field->GetSquare(a, b) : field->GetSquare(b, a);
      if (!IsSquareNotNull(square)) continue;
      Item* piece = square->item.get();
      AddItemToCombine(FindCombine(piece), piece);
    }
  }
}

Combine* CombineManager::MergeCombines(Combine* a, Combine* b) {
  Combine* merged = NewCombine();
  merged->hCount = a->hCount + b->hCount - 1;
  merged->vCount = a->vCount + b->vCount - 1;
  merged->items.reserve(a->items.size() + b->items.size());
  merged->items.insert(merged->items.end(), a->items.begin(), a->items.end());
  merged->items.insert(merged->items.end(), b->items.begin(), b->items.end());
  merged->nextType = SetNextItemType(*merged);
  return merged;
}

void CombineManager::CheckCombines() {
  std::vector<Combine*> counted;
  if (tempCombines.size() >= 2) {
    // The first piece of a line that also stands in a long enough crossing
    // line decides the merge; the line then goes on with the next one.
    for (Combine* group : tempCombines) {
      for (const engine::Ref<Item>& r : group->items) {
        const Item* piece = r.get();
        Combine* other = FindCombineInDic(piece);
        if (other == group || Holds(counted, other) || Holds(counted, group)) continue;
        if (other->hCount <= 2 && other->vCount <= 2) continue;
        counted.push_back(other);
        counted.push_back(group);
        Combine* merged = MergeCombines(group, other);
        combines.push_back(merged);
        for (const Combine* source : {group, other})
          for (const engine::Ref<Item>& member : source->items) dic[member.get()] = merged;
        break;
      }
    }
  }
  for (Combine* group : tempCombines) {
    if (Holds(combines, group) || Holds(counted, group)) continue;
    if (group->hCount <= 2 && group->vCount <= 2) continue;
    combines.push_back(group);
    group->nextType = SetNextItemType(*group);
  }
}

ItemsTypes CombineManager::SetNextItemType(const Combine& combine) const {
  const int h = combine.hCount;
  const int v = combine.vCount;
  if (h >= 5 || v >= 5) return ItemsTypes::BOMB;
  if (h >= 3 && v >= 3) return ItemsTypes::PACKAGE;
  if (h == 4 || (v == 4 && h < 3)) {
    // A swap's striped piece runs along the swap's axis; a cascade's picks one.
    if (const Item* dragged = field_->lastDraggedItem.get()) {
      const engine::Vector2 d = dragged->moveDirection;
      return std::fabs(d.x) <= std::fabs(d.y) ? ItemsTypes::VERTICAL_STRIPPED : ItemsTypes::HORIZONTAL_STRIPPED;
    }
    return engine::Engine::Get().random.Range(0, 2) == 0 ? ItemsTypes::HORIZONTAL_STRIPPED
                                                         : ItemsTypes::VERTICAL_STRIPPED;
  }
  return ItemsTypes::NONE;
}

std::vector<std::vector<Item*>> CombineManager::GetCombine() {
  std::vector<std::vector<Item*>> result;
  PieceField* field = field_;
  combines.clear();
  tempCombines.clear();
  dic.clear();
  pool_.clear();
  maxCols = field->maxCols;
  maxRows = field->maxRows;

  ScanPass(false);
  ScanPass(true);
  CheckCombines();

  auto& random = engine::Engine::Get().random;
  field->combinedItems.clear();
  for (const Combine* group : combines) {
    if (group->nextType != ItemsTypes::NONE && !group->items.empty()) {
      Item* carrier = group->items[static_cast<size_t>(random.Range(0, static_cast<int>(group->items.size())))].get();
      if (Item* dragged = field->lastDraggedItem.get()) {
        // A group of the other colour is the line the switched piece made.
        if (dragged->color() != carrier->color()) dragged = field->lastSwitchedItem.get();
        if (HoldsPiece(group->items, dragged)) carrier = dragged;
      }
      carrier->SetNextType(group->nextType);
    }
    std::vector<Item*>& pieces = result.emplace_back();
    pieces.reserve(group->items.size());
    for (const engine::Ref<Item>& r : group->items) pieces.push_back(r.get());
    field->combinedItems.push_back(group->items);
  }
  return result;
}
