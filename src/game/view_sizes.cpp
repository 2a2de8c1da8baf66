#include "game/view_sizes.h"

#include <algorithm>
#include <cmath>

double AspectRatio(engine::Vector2 screen) {
  if (screen.x <= 0) return 0;
  return std::nearbyint(static_cast<double>(screen.y) / screen.x * 100.0) / 100.0;
}

CameraSizes CameraSizesFor(double a) {
  struct Row { double lo, hi; float map, board; };
  // Tested top to bottom; the ranges are inclusive.
  static constexpr Row kRows[] = {
      {1.6, 1.6, 6.25f, 6.25f},   {1.76, 1.78, 6.0f, 6.63f}, {1.49, 1.52, 4.8f, 6.3f},
      {1.32, 1.35, 4.15f, 6.5f},  {1.65, 1.69, 5.5f, 6.2f},  {1.23, 1.27, 3.8f, 6.6f},
      {2.14, 2.18, 7.57f, 8.1f},  {2.09, 2.13, 7.3f, 7.86f}, {1.95, 2.1, 6.9f, 7.41f},
  };
  constexpr double kEps = 1e-9;  // the ratio is already rounded; this only absorbs binary noise
  // Row order matters where ranges overlap: 2.1 fits the last two rows and takes the earlier, 7.3
  // and 7.86.
  for (const Row& r : kRows)
    if (a >= r.lo - kEps && a <= r.hi + kEps) return {r.map, r.board};
  return {5.3f, 6.5f};
}

namespace {
// The interface's safe area (canvas units) and the map's width across it (world units).
constexpr float kSafeWidth = 720, kSafeHeight = 1280;
constexpr float kMapAcrossSafeArea = 6.75f;
}  // namespace

float MapCameraSize(engine::Vector2 screen, float mapWidth) {
  if (screen.x <= 0 || screen.y <= 0) return kSafeHeight / 2 * kMapAcrossSafeArea / kSafeWidth;
  const float k = std::min(screen.x / kSafeWidth, screen.y / kSafeHeight);  // pixels per canvas unit
  const float pixelsPerUnit = k * kSafeWidth / kMapAcrossSafeArea;
  const float size = screen.y / 2 / pixelsPerUnit;
  // Never wider than the map: the view's width is 2 × size × width / height.
  return std::min(size, mapWidth / 2 * screen.y / screen.x);
}

BoardView FitBoard(engine::Rect room, engine::Rect board, engine::Vector2 screen, float maxPixelsPerUnit,
                   float centredWithin) {
  if (board.w <= 0 || board.h <= 0 || room.w <= 0 || room.h <= 0 || screen.y <= 0) return {6.5f, {0, 0}};
  const float ppu = std::min({maxPixelsPerUnit, room.w / board.w, room.h / board.h});
  // The board's centre goes to this point of the screen: the room's middle across, and the
  // middle of the room's top part down it (never lower than a board at the room's bottom).
  const float band = std::clamp(centredWithin, board.h * ppu, room.h);
  const engine::Vector2 at = {room.x + room.w / 2, room.y + room.h - band / 2};
  const engine::Vector2 centre = {board.x + board.w / 2, board.y + board.h / 2};
  return {screen.y / (2 * ppu), {centre.x - (at.x - screen.x / 2) / ppu, centre.y - (at.y - screen.y / 2) / ppu}};
}
