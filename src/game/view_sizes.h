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
/// The game lays its views out by the safe area below; the table sizes the demo board.
CameraSizes CameraSizesFor(double aspectRatio);

/// The map's camera size: the map is drawn at one scale against the interface's safe area
/// (6.75 world units across it), so a taller screen shows more of the map above and below and
/// never less of its width; on a screen wider than the safe area's shape (a tablet) the view
/// stays within the map's width.
float MapCameraSize(engine::Vector2 screen, float mapWidth);

/// Where the board camera looks and how much it shows.
struct BoardView {
  float orthographicSize;
  engine::Vector2 position;  // the camera's x and y
};
/// The board (its rectangle in world units) fitted into the room it has on the screen (a rectangle
/// in pixels, origin lower left), at most `maxPixelsPerUnit` large, so every level's pieces have
/// one size unless its board would not fit. It is centred across the room, and down it within
/// the room's top `centredWithin` pixels (the room a 9:16 screen has): the spare height of a
/// taller screen stays under the board, above the booster row.
BoardView FitBoard(engine::Rect room, engine::Rect board, engine::Vector2 screen, float maxPixelsPerUnit,
                   float centredWithin);
