// Plain, striped and wrapped pieces, one picture per colour.
#include <cmath>
#include <string>

#include "piece_style.h"
#include "sprite.h"

namespace artgen {

namespace {

void DrawPlain(Canvas& c, int colour) {
  const PieceShape shape = ShapeOf(colour);
  PieceShadow(c, shape.outline);
  PieceBody(c, shape, PieceColor(colour));
  PieceShine(c, shape);
}

// Three candy stripes across the piece; `vertical` turns them to run up and down.
void DrawStriped(Canvas& c, int colour, bool vertical) {
  cairo_t* cr = c.cr();
  const PieceShape shape = ShapeOf(colour);
  const Rgb base = PieceColor(colour);
  PieceShadow(c, shape.outline);
  PieceBody(c, shape, base);
  Clipped(cr, shape.outline, [&] {
    cairo_save(cr);
    if (vertical) cairo_rotate(cr, M_PI / 2);
    for (int i = -1; i <= 1; ++i) {
      const double y = i * 0.36 + (vertical ? 0.0 : 0.04);
      // A gentle bow makes the stripes wrap around a rounded body.
      auto band = [&](double half) {
        cairo_new_path(cr);
        cairo_move_to(cr, -1.0, y - half);
        cairo_curve_to(cr, -0.4, y - half + 0.05, 0.4, y - half + 0.05, 1.0, y - half);
        cairo_line_to(cr, 1.0, y + half);
        cairo_curve_to(cr, 0.4, y + half + 0.05, -0.4, y + half + 0.05, -1.0, y + half);
        cairo_close_path(cr);
      };
      band(0.1);
      SetSource(cr, Darken(base, 0.45), 0.55);
      cairo_fill(cr);
      band(0.075);
      cairo_pattern_t* g = cairo_pattern_create_linear(0, y - 0.075, 0, y + 0.075);
      cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
      cairo_pattern_add_color_stop_rgba(g, 1, 0.92, 0.94, 1, 0.9);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
  });
  PieceShine(c, shape);
}

// A wrapped sweet: a cushion in the piece colour with twisted wrapper ends and
// the colour's own shape embossed on it.
void DrawPackage(Canvas& c, int colour) {
  cairo_t* cr = c.cr();
  cairo_scale(cr, 0.92, 0.92);  // the wrapper ends need room for the shadow
  const Rgb base = PieceColor(colour);
  const Rgb wrap = Lighten(base, 0.2);
  const PathFn body = [](cairo_t* k) { RoundedRect(k, -0.52, -0.52, 1.04, 1.04, 0.24); };
  auto twist = [](cairo_t* k, double side) {
    cairo_new_sub_path(k);
    cairo_move_to(k, side * 0.42, -0.16);
    cairo_curve_to(k, side * 0.62, -0.22, side * 0.7, -0.5, side * 0.8, -0.44);
    cairo_curve_to(k, side * 0.86, -0.3, side * 0.78, -0.14, side * 0.84, 0.0);
    cairo_curve_to(k, side * 0.78, 0.14, side * 0.86, 0.3, side * 0.8, 0.44);
    cairo_curve_to(k, side * 0.7, 0.5, side * 0.62, 0.22, side * 0.42, 0.16);
    cairo_close_path(k);
  };
  const PathFn twists = [twist](cairo_t* k) {
    twist(k, -1);
    twist(k, 1);
  };
  const PathFn all = [&](cairo_t* k) {
    twists(k);
    body(k);
  };
  PieceShadow(c, all);
  // Wrapper ends, with pleats fanning out from the knot.
  FillLit(cr, twists, wrap, 0.9, 0.3, 0.35);
  Clipped(cr, twists, [&] {
    for (double side : {-1.0, 1.0})
      for (double t : {-0.3, -0.1, 0.1, 0.3}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 0.46, t * 0.3);
        cairo_line_to(cr, side * 0.86, t * 1.4);
        SetSource(cr, Darken(wrap, 0.35), 0.45);
        cairo_set_line_width(cr, 0.025);
        cairo_stroke(cr);
      }
  });
  cairo_new_path(cr);
  twists(cr);
  SetSource(cr, Darken(base, 0.55), 0.9);
  cairo_set_line_width(cr, 0.035);
  cairo_stroke(cr);
  // The knots where the wrapper is twisted.
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    RoundedRect(cr, side * 0.52 - 0.07, -0.17, 0.14, 0.34, 0.06);
    SetSource(cr, Darken(base, 0.25));
    cairo_fill_preserve(cr);
    SetSource(cr, Darken(base, 0.55), 0.9);
    cairo_set_line_width(cr, 0.03);
    cairo_stroke(cr);
  }
  const PieceShape cushion{body, 0.66, {-0.16, -0.3}, 0.36, 0.14, -10, {-0.34, -0.3}, nullptr};
  PieceBody(c, cushion, base);
  // The emblem: this colour's own shape, pressed into the wrapper.
  const PieceShape emblem = ShapeOf(colour, 0.5);
  SoftShadow(c, emblem.outline, 0.02, 0.03, 0.03, 0.35);
  FillLit(cr, emblem.outline, Lighten(base, 0.45), emblem.radius, 0.5, 0.15);
  cairo_new_path(cr);
  emblem.outline(cr);
  SetSource(cr, Darken(base, 0.4), 0.9);
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  PieceShine(c, cushion);
}

}  // namespace

void AddPieces(Catalogue& out) {
  for (int k = 0; k < kPieceColors; ++k)
    out.push_back({"item_" + std::to_string(k), kPieceSize, kPieceSize, [k](Canvas& c) { DrawPlain(c, k); }});
  for (int k = 0; k < kPieceColors; ++k)
    out.push_back({"striped_h_" + std::to_string(k), kPieceSize, kPieceSize,
                   [k](Canvas& c) { DrawStriped(c, k, false); }});
  for (int k = 0; k < kPieceColors; ++k)
    out.push_back({"striped_v_" + std::to_string(k), kPieceSize, kPieceSize,
                   [k](Canvas& c) { DrawStriped(c, k, true); }});
  for (int k = 0; k < kPieceColors; ++k)
    out.push_back({"package_" + std::to_string(k), kPieceSize, kPieceSize, [k](Canvas& c) { DrawPackage(c, k); }});
}

}  // namespace artgen
