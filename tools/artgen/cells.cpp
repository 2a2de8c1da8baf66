// Board cells and the block layers that lie under a piece.
#include <cmath>
#include <tuple>

#include "piece_style.h"

#include "canvas.h"
#include "sprite.h"

namespace artgen {

namespace {

// Cells are 1.2 units apart, and their pictures tile edge to edge.
constexpr double kCell = 1.2;
constexpr double kHalf = kCell / 2;

// A calm, semi-opaque tile of the chequer with a faint bevel along its edges.
void DrawSquare(Canvas& c, Rgb tint, double alpha) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* g = cairo_pattern_create_linear(-kHalf, -kHalf, kHalf, kHalf);
  AddStop(g, 0, Lighten(tint, 0.06), alpha);
  AddStop(g, 1, Darken(tint, 0.06), alpha);
  cairo_rectangle(cr, -kHalf, -kHalf, kCell, kCell);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  const double in = 0.012;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, 0.02);
  cairo_move_to(cr, -kHalf + in, kHalf - in);
  cairo_line_to(cr, -kHalf + in, -kHalf + in);
  cairo_line_to(cr, kHalf - in, -kHalf + in);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
  cairo_stroke(cr);
  cairo_move_to(cr, kHalf - in, -kHalf + in);
  cairo_line_to(cr, kHalf - in, kHalf - in);
  cairo_line_to(cr, -kHalf + in, kHalf - in);
  cairo_set_source_rgba(cr, 0, 0, 0.05, 0.12);
  cairo_stroke(cr);
}

// The jelly tile of a block layer: translucent, with a bright rim and a
// gloss in the top-left corner that shows around the piece standing on it.
void DrawJelly(Canvas& c, Rgb tint, double inset, double alpha, bool strong) {
  cairo_t* cr = c.cr();
  const double s = kCell - 2 * inset;
  const PathFn tile = [=](cairo_t* k) { RoundedRect(k, -s / 2, -s / 2, s, s, 0.18); };
  SoftShadow(c, tile, 0.02, 0.04, 0.04, 0.3);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -s / 2, 0, s / 2);
  AddStop(g, 0, Lighten(tint, 0.25), alpha);
  AddStop(g, 1, Darken(tint, 0.1), alpha + 0.1);
  cairo_new_path(cr);
  tile(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  Bevel(cr, tile, strong ? 0.09 : 0.07, strong ? 0.55 : 0.4, strong ? 0.3 : 0.22);
  cairo_new_path(cr);
  tile(cr);
  SetSource(cr, Darken(tint, 0.45), 0.85);
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  if (strong) {
    // The stronger layer must read as "two" around any piece standing on it, even a square one
    // that leaves only a thin band of the tile: ice stripes across the whole tile, a bold
    // double rim along its edge and a stud in each corner.
    Clipped(cr, tile, [&] {
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      for (double d = -1.4; d <= 1.4; d += 0.17) {
        cairo_new_path(cr);
        cairo_move_to(cr, d - 0.7, -0.7);
        cairo_line_to(cr, d + 0.7, 0.7);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
        cairo_set_line_width(cr, 0.05);
        cairo_stroke(cr);
      }
    });
    for (auto [in, width, alpha] : {std::tuple{0.04, 0.055, 0.95}, std::tuple{0.115, 0.03, 0.75}}) {
      const double t = s - 2 * in;
      cairo_new_path(cr);
      RoundedRect(cr, -t / 2, -t / 2, t, t, 0.18 - in);
      cairo_set_source_rgba(cr, 1, 1, 1, alpha);
      cairo_set_line_width(cr, width);
      cairo_stroke(cr);
    }
    for (int corner = 0; corner < 4; ++corner) {
      cairo_save(cr);
      cairo_rotate(cr, corner * M_PI / 2);
      const double at = -s / 2 + 0.15;
      const PathFn stud = [at](cairo_t* k) { cairo_arc(k, at, at, 0.055, 0, 2 * M_PI); };
      FillLit(cr, stud, Hex(0xE8FBFF), 0.055, 0.2, 0.35);
      cairo_new_path(cr);
      stud(cr);
      SetSource(cr, Darken(tint, 0.5));
      cairo_set_line_width(cr, 0.015);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
  // Gloss streaks along the top-left edges.
  cairo_new_path(cr);
  cairo_move_to(cr, -s / 2 + 0.1, s / 2 - 0.36);
  cairo_line_to(cr, -s / 2 + 0.1, -s / 2 + 0.2);
  cairo_curve_to(cr, -s / 2 + 0.1, -s / 2 + 0.13, -s / 2 + 0.13, -s / 2 + 0.1, -s / 2 + 0.2, -s / 2 + 0.1);
  cairo_line_to(cr, s / 2 - 0.4, -s / 2 + 0.1);
  cairo_set_source_rgba(cr, 1, 1, 1, strong ? 0.9 : 0.75);
  cairo_set_line_width(cr, 0.045);
  cairo_stroke(cr);
  Sparkle(cr, s / 2 - 0.3, -s / 2 + 0.1, 0.03, 0.9);
}

}  // namespace

void AddCells(Catalogue& out) {
  out.push_back({"square", kCell, kCell, [](Canvas& c) { DrawSquare(c, Hex(0x2A3670), 0.62); }});
  out.push_back({"square_alt", kCell, kCell, [](Canvas& c) { DrawSquare(c, Hex(0x3C4B92), 0.62); }});
  out.push_back({"block", kCell, kCell, [](Canvas& c) { DrawJelly(c, Hex(0x58D6EA), 0.05, 0.5, false); }});
  out.push_back({"block_double", kCell, kCell, [](Canvas& c) { DrawJelly(c, Hex(0x1668C8), 0.05, 0.72, true); }});
}

}  // namespace artgen
