#pragma once
// The group finder: finds every line on the board in one pass, merges
// crossing lines into L, T and cross shapes, and names the special piece each
// group leaves and the piece that will carry it.
#include <map>
#include <vector>

#include "pieces/combine.h"

class Item;
class Square;

class CombineManager {
 public:
  std::vector<Combine*> combines;      // final groups
  std::vector<Combine*> tempCombines;  // groups long enough to count
  std::map<Item*, Combine*> dic;       // the group each piece was last added to
  int maxCols = 0, maxRows = 0;
  bool vChecking = false;              // false in the row pass, true in the column pass

  /// Every group on the board, with nextType set on the piece that carries each group's special piece.
  std::vector<std::vector<Item*>> GetCombine();

  Combine* FindCombine(Item* item);
  Combine* FindCombineInDic(Item* item);
  void AddItemToCombine(Combine* combine, Item* item);
  bool CheckColor(const Item* item, const Item* nextItem) const;
  bool IsSquareNotNull(const Square* square) const;
  void CheckCombines();
  Combine* MergeCombines(Combine* a, Combine* b);
  ItemsTypes SetNextItemType(const Combine& combine) const;

 private:
  Combine* NewCombine();
  std::vector<std::unique_ptr<Combine>> pool_;  // every group of the current run
};
