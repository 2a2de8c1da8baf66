/*
 * Gathers the sprite definitions of all the Add functions into one catalogue, and turns any single
 * definition into a cairo surface by running its draw routine on a fresh canvas.
 */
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
  AddWindowKit(all);
  AddBackgrounds(all);
  AddTutorial(all);
  AddWheel(all);
  AddBoosterMarks(all);
  AddMapArt(all);
  AddShareIcon(all);
  AddSparkles(all);
  AddMapGoalIcons(all);
  AddTitleArt(all);
  return all;
}

cairo_surface_t* Render(const SpriteDef& def, int density) {
  // Sizes must land on whole pixels at 1x, so the 2x picture is exactly twice.
  assert(std::abs(def.width * kPixelsPerUnit - std::round(def.width * kPixelsPerUnit)) < 1e-6 &&
         "sprite width must be a whole number of 1x pixels");
  // The tolerance absorbs binary rounding: 1.1 units times 100 comes out a hair above 110 and
  // still passes.
  assert(std::abs(def.height * kPixelsPerUnit - std::round(def.height * kPixelsPerUnit)) < 1e-6 &&
         "sprite height must be a whole number of 1x pixels");
  Canvas canvas(def.width, def.height, density);
  def.draw(canvas);
  // The surface has to outlive the local canvas; PaintSprite in the wheel art, for one, destroys
  // it after painting.
  return canvas.TakeSurface();
}

}  // namespace artgen
