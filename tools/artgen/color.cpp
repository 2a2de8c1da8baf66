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
constexpr PieceHue kHues[kPieceColors] = {
    {0xE8363C, "red"},  {0xFFC52E, "yellow"}, {0x2FBF5A, "green"},
    {0x2E7FEA, "blue"}, {0x9450E0, "purple"}, {0xFF7EC0, "pink"},
};
}  // namespace

Rgb PieceColor(int index) { return Hex(kHues[std::clamp(index, 0, kPieceColors - 1)].rgb); }

const char* PieceColorName(int index) { return kHues[std::clamp(index, 0, kPieceColors - 1)].name; }

}  // namespace artgen
