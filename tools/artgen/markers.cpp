// Markers: the arrow under the bottom row where ingredients leave, and the
// "+5" clock badge that a piece carries on timed levels.
#include <cmath>

#include "canvas.h"
#include "sprite.h"

namespace artgen {

namespace {

// The arrow hangs 0.7 below a bottom-row cell's centre. Only the lower half of
// the picture is drawn, so the arrow sits just below the board's frame
// instead of over it.
void DrawExitArrow(Canvas& c) {
  cairo_t* cr = c.cr();
  const Rgb green = Hex(0x7ED957), dark = Hex(0x1F5A26);
  const PathFn arrow = [](cairo_t* k) {
    RoundedPolygon(k, {{-0.3, 0.01}, {0.3, 0.01}, {0.0, 0.235}}, 0.035);
  };
  Glow(c, arrow, 0.04, Hex(0xFFF6A0), 0.7);
  SoftShadow(c, arrow, 0.01, 0.015, 0.015, 0.4);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0.01, 0, 0.235);
  AddStop(g, 0, Lighten(green, 0.45));
  AddStop(g, 0.5, green);
  AddStop(g, 1, Darken(green, 0.3));
  cairo_new_path(cr);
  arrow(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  Bevel(cr, arrow, 0.015, 0.45, 0.2);
  cairo_new_path(cr);
  arrow(cr);
  SetSource(cr, dark);
  cairo_set_line_width(cr, 0.022);
  cairo_stroke(cr);
}

// The game centres this marker on the piece at twice the piece's scale; the
// badge sits in the picture's lower-right corner so the piece's own shape and
// colour stay in view.
void DrawTimeBadge(Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = 0.17, y = 0.17, r = 0.19;
  const Rgb rim = Hex(0xFFB21E), dark = Hex(0x1E2A55);
  const PathFn face = [=](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_arc(k, x, y, r, 0, 2 * M_PI);
  };
  const PathFn knobs = [=](cairo_t* k) {
    RoundedRect(k, x - 0.035, y - r - 0.05, 0.07, 0.06, 0.015);
    cairo_save(k);
    cairo_translate(k, x, y);
    cairo_rotate(k, M_PI / 4);
    RoundedRect(k, -0.025, -r - 0.04, 0.05, 0.05, 0.012);
    cairo_restore(k);
  };
  const PathFn all = [&](cairo_t* k) {
    face(k);
    knobs(k);
  };
  SoftShadow(c, all, 0.015, 0.025, 0.02, 0.5);
  cairo_new_path(cr);
  knobs(cr);
  SetSource(cr, rim);
  cairo_fill_preserve(cr);
  SetSource(cr, dark);
  cairo_set_line_width(cr, 0.016);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  FillLit(cr, [r](cairo_t* k) { cairo_arc(k, 0, 0, r, 0, 2 * M_PI); }, rim, r, 0.5, 0.35);
  cairo_restore(cr);
  // The white dial with its ticks.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r - 0.035, 0, 2 * M_PI);
  cairo_pattern_t* dial = cairo_pattern_create_linear(x, y - r, x, y + r);
  AddStop(dial, 0, {1, 1, 1});
  AddStop(dial, 1, Hex(0xDCE6F5));
  cairo_set_source(cr, dial);
  cairo_fill(cr);
  cairo_pattern_destroy(dial);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    cairo_new_path(cr);
    cairo_move_to(cr, x + (r - 0.05) * std::cos(a), y + (r - 0.05) * std::sin(a));
    cairo_line_to(cr, x + (r - 0.07) * std::cos(a), y + (r - 0.07) * std::sin(a));
    SetSource(cr, dark, 0.6);
    cairo_set_line_width(cr, 0.012);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  face(cr);
  SetSource(cr, dark);
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  // "+5" across the dial.
  UseBoldFont(cr, 0.2);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "+5", &e);
  cairo_new_path(cr);
  cairo_move_to(cr, x - e.x_bearing - e.width / 2, y - e.y_bearing - e.height / 2);
  cairo_text_path(cr, "+5");
  SetSource(cr, Hex(0x16A34A));
  cairo_fill_preserve(cr);
  SetSource(cr, Hex(0x0B4D22));
  cairo_set_line_width(cr, 0.01);
  cairo_stroke(cr);
  Gloss(cr, face, x - 0.05, y - 0.1, 0.12, 0.05, -20, 0.6);
}

}  // namespace

void AddMarkers(Catalogue& out) {
  out.push_back({"arrow_ingredients", 1.0, 0.5, DrawExitArrow});
  out.push_back({"5sec", 0.8, 0.8, DrawTimeBadge});
}

}  // namespace artgen
