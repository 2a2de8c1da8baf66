#pragma once
// Board outlines: where a level has cells and where it has holes. Every shape
// reads the same mirrored left to right, so a board looks drawn, not noisy.
#include <string>
#include <vector>

#include "rng.h"

enum class Shape {
  Rounded,     // a rectangle with its corners cut
  Octagon,     // corners cut deeper, all four
  Diamond,     // cells within a diagonal distance of the centre
  Pillars,     // a rectangle with a few mirrored single holes inside
  Lanes,       // two hole columns make three corridors joined at top and bottom
  Hourglass,   // wide at top and bottom, narrow in the middle
  Ring,        // a hole in the middle that pieces fall through
  Islands,     // an upper and a lower island; pieces fall across the gap
  SkyIslands,  // two upper islands falling onto one lower island
  Plus,        // a cross
  Heart,       // two lobes at the top, a point at the bottom
  Arch,        // an archway of holes at the bottom middle
  Pyramid,     // steps widening downwards
  Sieve,       // a row with every other cell a hole, pieces fall through
  Tower,       // narrow and tall, with battlements at the top
};

const char* ShapeName(Shape s);

struct Outline {
  int cols = 0;
  int rows = 0;
  std::vector<bool> cell;  // row-major; false: a hole
  bool at(int c, int r) const { return cell[static_cast<size_t>(r * cols + c)]; }
};

/// An outline of the shape, its size and details drawn from `rng`.
Outline MakeOutline(Shape s, Rng& rng);
