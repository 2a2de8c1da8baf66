// A one-page overview of the whole set for people reviewing the art.
#pragma once

#include <cairo.h>

#include <vector>

#include "sprite.h"

namespace artgen {

inline constexpr int kContactSheetSize = 1024;

// Every 1x sprite with its name, once on a dark and once on a light half, so
// that edges and transparency can be judged against both. `oneX[i]` is the
// 1x picture of `sprites[i]`. The caller owns the returned surface.
cairo_surface_t* MakeContactSheet(const Catalogue& sprites, const std::vector<cairo_surface_t*>& oneX);

}  // namespace artgen
