#pragma once
// What the pieces do from one cell: a new piece made in it, the run of one
// colour through it, and its piece's step down. The cell and its board only
// hold the pieces; these live with the pieces.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/ref.h"

class Item;
class Square;

/// Which line a run search follows: NONE tries the vertical line first, then the horizontal.
enum class FindSeparating : int32_t { NONE = 0, HORIZONTAL = 1, VERTICAL = 2 };

/// The pieces a run search visited, keyed by the table's size - 1 at insertion.
using RunTable = std::map<int, engine::Ref<Item>>;

/// A new piece in `cell` (none for a hole); with `falling` it starts 3 units higher.
Item* GenItem(Square& cell, bool falling = true);

/// Adds the piece of `cell` to `countedSquares` when it can extend the run of `color`, then goes
/// on along the axis.
void FindMoreMatches(Square& cell, int color, RunTable& countedSquares, FindSeparating separating);
/// The line of one colour through `cell`, when it holds at least `matches` pieces.
std::vector<Item*> FindMatchesAround(Square& cell, FindSeparating separating = FindSeparating::NONE,
                                     int matches = 3);

/// Moves the piece of `cell` one step down (logically), past holes.
void FallOut(Square& cell);
