#pragma once
#include <cstdint>

/// A piece's kind.
enum class ItemsTypes : int32_t {
  NONE = 0,                 // a plain coloured piece
  VERTICAL_STRIPPED = 1,    // clears its column
  HORIZONTAL_STRIPPED = 2,  // clears its row
  PACKAGE = 3,              // clears the 3x3 area around it
  BOMB = 4,                 // clears every piece of one colour
  INGREDIENT = 5,           // brought down to the bottom
};

/// Colour codes beyond the ordinary colours 0 … colorLimit - 1.
constexpr int kBombColor = 555;
constexpr int kIngredientColorBase = 1000;  // + the Ingredients value
