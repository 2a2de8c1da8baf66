#pragma once
// The kinds a level file and the board speak in.
#include <cstdint>

/// What a cell is; the level file writes these as single digits.
enum class SquareTypes : int32_t {
  NONE = 0,           // a hole
  EMPTY = 1,          // a plain cell
  BLOCK = 2,          // a cell under one or two block layers
  WIREBLOCK = 3,      // its piece is held by a wire
  SOLIDBLOCK = 4,     // filled by a solid block
  DOUBLEBLOCK = 5,    // level files only: built as BLOCK with two layers
  UNDESTROYABLE = 6,  // filled by a block that is never removed
  THRIVING = 7,       // filled by a spreading block
};

/// The level file's record of one cell: what the cell is and what stands on it.
struct SquareBlocks {
  SquareTypes block = SquareTypes::EMPTY;
  SquareTypes obstacle = SquareTypes::NONE;
};

/// The level's goal.
enum class Target : int32_t { SCORE = 0, COLLECT = 1, INGREDIENT = 2, BLOCKS = 3 };
/// What the level's limit counts.
enum class LIMIT : int32_t { MOVES = 0, TIME = 1 };
enum class Ingredients : int32_t { None = 0, Ingredient1 = 1, Ingredient2 = 2 };
/// How many piece colours a level may have. Below three colours the fill can
/// never lay a board without a ready line; above six there is no piece art.
constexpr int kFewestColours = 3;
constexpr int kPieceColours = 6;

/// A colour to collect: value k stands for piece colour k - 1.
enum class CollectItems : int32_t { None = 0, Item1, Item2, Item3, Item4, Item5, Item6 };
