#pragma once
// One cell of the board: its place, its kind, the obstacle layers drawn on
// it (bottom first; the last is the one the next hit removes) and the piece
// standing in it. The piece points back at the cell; both links change together.
#include <map>
#include <vector>

#include "board/types.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class Board;
class Item;

/// Which line a run search follows: NONE tries the vertical line first, then the horizontal.
enum class FindSeparating : int32_t { NONE = 0, HORIZONTAL = 1, VERTICAL = 2 };

/// The pieces a run search visited, keyed by the table's size - 1 at insertion.
using RunTable = std::map<int, engine::Ref<Item>>;

class Square : public engine::Component {
 public:
  engine::Ref<Item> item;
  /// The board the cell belongs to: where it finds its neighbours.
  Board* board = nullptr;
  int row = 0;
  int col = 0;
  SquareTypes type = SquareTypes::EMPTY;
  std::vector<engine::ObjRef> block;

  bool IsNone() const { return type == SquareTypes::NONE; }
  /// A piece may stand in or move into the cell.
  bool CanGoInto() const;
  /// False only for a wired cell.
  bool CanGoOut() const { return type != SquareTypes::WIREBLOCK; }
  /// A solid or thriving block that a neighbouring clear can break.
  bool IsHaveDestroybleObstacle() const {
    return type == SquareTypes::SOLIDBLOCK || type == SquareTypes::THRIVING;
  }
  /// This cell or one above it in its column is filled by a block (so refills never reach it).
  bool IsHaveSolidAbove() const;

  // Neighbours: without `safe`, none beyond the board's edge; with it, the
  // position is clamped to the board (at an edge: the cell itself).
  Square* GetNeighborLeft(bool safe = false) const;
  Square* GetNeighborRight(bool safe = false) const;
  Square* GetNeighborTop(bool safe = false) const;
  Square* GetNeighborBottom(bool safe = false) const;
  /// The existing unsafe neighbours, in the order bottom, top, left, right.
  std::vector<Square*> GetAllNeghbors() const;

  /// A new piece in this cell (none for a hole); with `falling` it starts 3 units higher.
  Item* GenItem(bool falling = true);

  // Run finding: the line of one colour through this cell.
  /// Adds this cell's piece to `countedSquares` when it can extend the run, then goes on along the axis.
  void FindMoreMatches(int spr_COLOR, RunTable& countedSquares, FindSeparating separating);
  std::vector<Item*> FindMatchesAround(FindSeparating separating = FindSeparating::NONE, int matches = 3);

  /// One hit on the cell's obstacles (and on its solid and spreading neighbours).
  void DestroyBlock();
  /// Moves this cell's piece one step down (logically), past holes.
  void FallOut();

  /// Cells of the bottom row of an ingredient level show where ingredients leave.
  void Start() override;
};

/// True for the kinds that fill a cell (falling pieces stop on them).
bool IsSolidKind(SquareTypes type);
