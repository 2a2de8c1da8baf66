#pragma once
// The group finder: finds every line on the board in one pass, merges
// crossing lines into L, T and cross shapes, and names the special piece each
// group leaves and the piece that will carry it. The resolution loop clears
// exactly these groups, so the order of visits here decides where a special
// piece lands.
#include <memory>
#include <unordered_map>
#include <vector>

#include "pieces/combine.h"
#include "pieces/item_types.h"

class Item;
class PieceField;
class Square;

class CombineManager {
 public:
  /// Finds the groups of `field`, which outlives it (the field owns its group finder).
  explicit CombineManager(PieceField& field) : field_(&field) {}

  // Every group lives in pool_ until the next GetCombine; these lists only point into it.
  std::vector<Combine*> combines;      // final groups
  std::vector<Combine*> tempCombines;  // groups long enough to count, in the order they got there
  // The group each piece was last added to. Keyed by identity only and
  // rebuilt before every run, so a key is never read after its piece is gone.
  std::unordered_map<const Item*, Combine*> dic;
  int maxCols = 0, maxRows = 0;  // the board size, copied at each run
  bool vChecking = false;        // false in the row pass, true in the column pass

  /// Every group on the board, with nextType set on the piece that carries
  /// each group's special piece; also kept in the field's combinedItems.
  std::vector<std::vector<Item*>> GetCombine();

  /// The group `item` continues: its left neighbour's in the row pass, its
  /// top neighbour's in the column pass, or a new one.
  Combine* FindCombine(Item* item);
  /// The group `item` was last added to, or a new one.
  Combine* FindCombineInDic(const Item* item);
  /// Adds `item`; a group that reaches 3 along either axis starts to count.
  void AddItemToCombine(Combine* combine, Item* item);
  /// `nextItem` exists and can line up with `item`: same colour, and neither a colour bomb nor an ingredient.
  bool CheckColor(const Item* item, const Item* nextItem) const;
  /// The cell exists and holds a piece.
  bool IsSquareNotNull(const Square* square) const;
  /// Merges crossing lines and settles the final groups and their special pieces.
  void CheckCombines();
  /// A new group holding `a`'s pieces then `b`'s; the shared piece counts once in each length.
  Combine* MergeCombines(Combine* a, Combine* b);
  /// The special piece a group of these lengths leaves; a striped one follows the last swap's axis.
  ItemsTypes SetNextItemType(const Combine& combine) const;

 private:
  Combine* NewCombine();
  /// Runs one pass over the board: rows (left to right) or columns (top to bottom).
  void ScanPass(bool columns);
  PieceField* field_;
  std::vector<std::unique_ptr<Combine>> pool_;  // every group of the current run
};
