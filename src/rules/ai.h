#pragma once
// The hint search: while the board is still, looks for a swap that makes a
// line of three and makes its pieces play their hint animation about every
// two seconds; when there is none, asks the level to reshuffle. It sits on the
// controller's object, and its level is the LevelRules found there.
#include "pieces/item.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "rules/level_rules.h"

class Square;

/// How the found move lines up: LShape puts the moved piece at the end of the line, VShape in its middle.
enum class CombineType : int32_t { LShape = 0, VShape = 1 };

class AI : public engine::Component {
 public:
  static AI* THIS;

  bool gotTip = false;        // the current search found a move (its display has started)
  bool allowShowTip = false;  // from the start of a search until the next move resolves
  int tipID = 0;              // the level's move number when the display started
  int corCount = 0;           // displays running; only one may proceed
  ItemRefs nextMoveItems;     // the found move's three pieces; a line pattern lists the piece to move first
  engine::Vector3 vDirection;  // where the piece to move goes on screen; zero while searching
  CombineType combineType = CombineType::LShape;
  engine::Ref<Item> tipItem;  // the piece to move

  /// The search sequence: started when play begins and after every settled move; it keeps
  /// restarting itself while input is free, and hands over to the display when it finds a move.
  engine::Routine CheckPossibleCombines();
  /// The cell in `row` and `col` (row first), without clamping: none off the board.
  Square* GetSquare(int row, int col) const;
  /// Adds the cell's piece to the found move when it has `color` (and, for the piece that
  /// has to move, when no wire holds it).
  void CheckSquare(Square* square, int color, bool moveThis = false);
  /// Starts the hint display for the found move.
  void showTip(ItemRefs items);
  /// The hint display: after 1 s the pieces play "tip", then a new search starts.
  engine::Routine showTipCor(ItemRefs items);
  /// The found move, for the tutorial's pointing hand.
  const ItemRefs& GetCombine() const { return nextMoveItems; }

  /// Starts a routine of the search on the controller beside it, so that everything the
  /// controller started (a search and what it led to) stops together.
  void StartOnController(engine::Routine routine);
  /// The level on this object, or none.
  LevelRules* Level() const;

  /// One pass over the board in the hint order: true when a move was found (it is then in
  /// nextMoveItems, tipItem, vDirection and combineType). Shows nothing.
  bool FindPossibleMove();

  void Awake() override { THIS = this; }
  void OnDestroy() override {
    if (THIS == this) THIS = nullptr;
  }

 private:
  /// The twelve end-of-line patterns around one target cell, for one colour, in their order.
  bool TryLinePatterns(Square* target, int col, int row, int color);
  /// The move that puts a piece between two of its colour on either side of the target.
  bool TryMiddlePattern(Square* target, int col, int row, int color);

  /// Whether the level ignores the player's drags.
  bool InputBlocked() const;

  int maxRows_ = 0;  // the board's size for the scan
  int maxCols_ = 0;
  mutable LevelLink level_;
  const Board* scanning_ = nullptr;  // the board of the scan under way (it runs in one go)
  /// GetSquare during a scan, which asks for every cell many times.
  Square* ScanCell(int row, int col) const { return scanning_->GetSquare(col, row, false); }
};
