#include "sprite.h"

#include <cassert>
#include <cmath>

namespace artgen {

Catalogue AllSprites() {
  Catalogue all;
  AddPieces(all);
  AddSpecialPieces(all);
  AddCells(all);
  AddObstacles(all);
  AddOutline(all);
  AddEffects(all);
  AddMarkers(all);
  AddWords(all);
  return all;
}

cairo_surface_t* Render(const SpriteSpec& spec, int density) {
  // Sizes must land on whole pixels at 1x, so the 2x picture is exactly twice.
  assert(std::abs(spec.width * kPixelsPerUnit - std::round(spec.width * kPixelsPerUnit)) < 1e-6 &&
         "sprite width must be a whole number of 1x pixels");
  assert(std::abs(spec.height * kPixelsPerUnit - std::round(spec.height * kPixelsPerUnit)) < 1e-6 &&
         "sprite height must be a whole number of 1x pixels");
  Canvas canvas(spec.width, spec.height, density);
  spec.draw(canvas);
  return canvas.TakeSurface();
}

}  // namespace artgen
