#pragma once
// One cell of the board: its place, its kind, the obstacle layers drawn on
// it (bottom first; the last is the one the next hit removes) and the piece
// standing in it. The piece points back at the cell; both links change together.
#include <vector>

#include "board/types.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class Item;

class Square : public engine::Component {
 public:
  engine::Ref<Item> item;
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
};

/// True for the kinds that fill a cell (falling pieces stop on them).
bool IsSolidKind(SquareTypes type);
