// The share glyph: three linked dots in white with a dark rim, laid over the
// round blue button wherever the player can share a screenshot.
#include <cairo.h>

#include <cmath>

#include "canvas.h"
#include "sprite.h"

namespace artgen {

namespace {

void DrawShareGlyph(Canvas& c) {
  cairo_t* cr = c.cr();
  const double s = c.width() / 1.2;  // drawn for a 1.2-unit button
  struct Dot {
    double x, y;
  };
  const Dot dots[] = {{0.17 * s, -0.19 * s}, {-0.17 * s, 0.0}, {0.17 * s, 0.19 * s}};
  const double r = 0.085 * s;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The dark rim first, the white on top, so the glyph reads on any blue.
  for (int pass = 0; pass < 2; ++pass) {
    SetSource(cr, pass == 0 ? Hex(0x0E3A78) : Rgb{1, 1, 1});
    cairo_set_line_width(cr, (pass == 0 ? 0.085 : 0.05) * s);
    cairo_new_path(cr);
    cairo_move_to(cr, dots[0].x, dots[0].y);
    cairo_line_to(cr, dots[1].x, dots[1].y);
    cairo_line_to(cr, dots[2].x, dots[2].y);
    cairo_stroke(cr);
    for (const Dot& d : dots) {
      cairo_new_path(cr);
      cairo_arc(cr, d.x, d.y, pass == 0 ? r + 0.018 * s : r, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
}

}  // namespace

void AddShareIcon(Catalogue& out) { out.push_back({"ui_share", 1.2, 1.2, DrawShareGlyph}); }

}  // namespace artgen
