/*
 * Chooses camera sizes from the screen's shape: the rounded ratio selects a table row, whose board
 * size BoardCameraSize then treats as a minimum.
 */
#include "game/view_sizes.h"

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

float BoardCameraSize(float tableSize, engine::Vector2 screen) {
  if (screen.x <= 0) return tableSize;
  // On 1080 by 2400 this is about 3.68 × 2.22 = 8.18, which replaces the fallback 6.5.
  const float fit = kWidestBoardHalfWidth * screen.y / screen.x;
  return fit > tableSize ? fit : tableSize;
}
