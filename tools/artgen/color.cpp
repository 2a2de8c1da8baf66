#include "color.h"

#include <algorithm>

namespace artgen {

Rgb Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

Rgb Mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighten(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }
Rgb Darken(Rgb c, double t) { return Mix(c, {0, 0, 0}, t); }

void SetSource(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

namespace {
struct PieceHue {
  unsigned rgb;
  const char* name;
};
// Red heart, yellow star, green leaf, blue gem, purple diamond, pink candy.
// Chosen so that every pair stays at least 23 CIELAB units apart also as seen
// with protanopia, deuteranopia and tritanopia (simulated), mostly by giving
// neighbouring hues different lightness.
constexpr PieceHue kHues[kPieceColors] = {
    {0xE42A32, "red"},  {0xFAD034, "yellow"}, {0x35AB61, "green"},
    {0x185BEF, "blue"}, {0x9D60D2, "purple"}, {0xFB78C2, "pink"},
};
}  // namespace

Rgb PieceColor(int index) { return Hex(kHues[std::clamp(index, 0, kPieceColors - 1)].rgb); }

const char* PieceColorName(int index) { return kHues[std::clamp(index, 0, kPieceColors - 1)].name; }

}  // namespace artgen
