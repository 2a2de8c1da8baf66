// Colours and the game's palette, shared by every picture.
#pragma once

#include <cairo.h>

namespace artgen {

// An opaque colour with channels in 0..1.
struct Rgb {
  double r = 0, g = 0, b = 0;
};

// 0xRRGGBB, the way the palette is written down.
Rgb Hex(unsigned rgb);
// Linear blend: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
// Toward white / black by t, keeping the hue: used for light and shade.
Rgb Lighten(Rgb c, double t);
Rgb Darken(Rgb c, double t);

void SetSource(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// Number of piece colours the art provides.
inline constexpr int kPieceColors = 6;

// Base colour of piece colour `index` (0..5). The hues are spread in both hue
// and lightness so that neighbours stay apart for red-green and blue-yellow
// colour blindness; each colour also has its own shape (see shapes.h).
Rgb PieceColor(int index);

// Short human name of a piece colour, for the README and the contact sheet.
const char* PieceColorName(int index);

}  // namespace artgen
