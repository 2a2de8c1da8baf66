// The six piece silhouettes. Each colour has its own shape so the board reads
// without colour vision: heart, star, leaf, round gem, diamond, square candy.
#pragma once

#include <functional>

#include "canvas.h"

namespace artgen {

struct PieceShape {
  PathFn outline;   // the silhouette, centred on the origin
  double radius;    // rough radius, for sizing gradients and glosses
  Point gloss;      // centre of the soft gloss
  double glossRx, glossRy, glossTilt;
  Point spark;      // where the crisp highlight dot goes
  // Inner detail (facets, veins) drawn inside the silhouette in shades of the
  // piece colour; may be empty.
  std::function<void(cairo_t*, Rgb)> facets;
};

// The shape of piece colour `colour` (0..5), scaled by `scale` (1 = the size
// used on a piece picture).
PieceShape ShapeOf(int colour, double scale = 1.0);

// Human name of the shape, for the README and the contact sheet.
const char* ShapeName(int colour);

}  // namespace artgen
