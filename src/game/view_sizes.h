#pragma once
// Camera sizes of the map and the board by the screen's shape.
#include "platform/math.h"

struct CameraSizes {
  float map;
  float board;
};

/// Screen height ÷ width in physical pixels, rounded to two decimals (halves to even).
double AspectRatio(engine::Vector2 screen);
/// The first row of the size table whose range holds the ratio; 5.3 and 6.5 when none does.
CameraSizes CameraSizesFor(double aspectRatio);

/// Half the width of the widest board (nine columns) in world units, at the field's scale.
inline constexpr float kWidestBoardHalfWidth = 9.0f / 2.75f * 9.0f / 8.0f;
/// The board camera's size: the table's, or larger on a screen so narrow that nine
/// columns would not fit across it.
float BoardCameraSize(float tableSize, engine::Vector2 screen);
