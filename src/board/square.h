#pragma once
// One cell of the board: its place, its kind, the obstacle layers drawn on
// it (bottom first; the last is the one the next hit removes) and the piece
// standing in it. The piece points back at the cell; both links change together.
#include <vector>

#include "board/types.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class Board;
class Item;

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
  /// A piece may leave the cell: false where the cell holds its piece in place (a wire).
  /// The one test of whether a piece can be swapped, dragged or fall out of its cell.
  bool CanGoOut() const;
  /// A block that a neighbouring clear can break (solid, spreading).
  bool IsHaveDestroybleObstacle() const;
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

  /// One hit on the cell's obstacles (and on its solid and spreading neighbours).
  void DestroyBlock();

  /// Cells of the bottom row of an ingredient level show where ingredients leave.
  void Start() override;
};

/// True for the kinds that fill a cell (falling pieces stop on them).
bool IsSolidKind(SquareTypes type);
