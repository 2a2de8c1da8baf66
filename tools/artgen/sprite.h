// The catalogue of pictures: every sprite the game loads by name, with its
// size in field units and the routine that draws it.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

namespace artgen {

// Densities written for every sprite: sprites/1x and sprites/2x.
inline constexpr int kDensities[] = {1, 2};

struct SpriteDef {
  std::string name;     // file name without ".png": the name the game asks for
  double width = 0;     // field units; width × 100 must be a whole number of pixels
  double height = 0;
  std::function<void(Canvas&)> draw;
};

using Catalogue = std::vector<SpriteDef>;

// Each concern adds its pictures to the catalogue.
void AddPieces(Catalogue& out);
void AddSpecialPieces(Catalogue& out);
void AddCells(Catalogue& out);
void AddObstacles(Catalogue& out);
void AddOutline(Catalogue& out);
void AddEffects(Catalogue& out);
void AddMarkers(Catalogue& out);
void AddWords(Catalogue& out);
void AddWindowKit(Catalogue& out);
void AddBackgrounds(Catalogue& out);
void AddTutorial(Catalogue& out);
void AddWheel(Catalogue& out);
void AddBoosterMarks(Catalogue& out);
void AddMapArt(Catalogue& out);
void AddShareIcon(Catalogue& out);
void AddSparkles(Catalogue& out);
void AddMapGoalIcons(Catalogue& out);
void AddTitleArt(Catalogue& out);

// The whole set, in the order the contact sheet shows it.
Catalogue AllSprites();

// Draws one sprite at `density`; the caller owns the returned surface.
cairo_surface_t* Render(const SpriteDef& def, int density);

}  // namespace artgen
