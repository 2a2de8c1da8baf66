// The goal badges of the level buttons on the map: a small round badge with the
// level's goal on it (points, pieces to collect, ingredients to bring down,
// blocks to break) or, for a level played against time, a clock.
#include <cairo.h>

#include <cmath>

#include "canvas.h"
#include "sprite.h"

namespace artgen {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kBadge = 0.44;  // field units, square

// The badge under every symbol: a cream disc in a dark ring, readable on any region.
void Badge(Canvas& c, Rgb ring) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.02;
  const PathFn disc = [r](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_arc(k, 0, 0, r, 0, kTau);
  };
  SoftShadow(c, disc, 0.005, 0.012, 0.012, 0.35);
  cairo_new_path(cr);
  disc(cr);
  SetSource(cr, Hex(0xFFF7E6));
  cairo_fill_preserve(cr);
  SetSource(cr, ring);
  cairo_set_line_width(cr, r * 0.16);
  cairo_stroke(cr);
}

void Outline(cairo_t* cr, double width) {
  SetSource(cr, Hex(0x3A2410));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A shape lit from the top left, then outlined.
void LitOutlined(cairo_t* cr, const PathFn& shape, Rgb colour, double radius, double outline) {
  FillLit(cr, shape, colour, radius);
  cairo_new_path(cr);
  shape(cr);
  Outline(cr, outline);
}

PathFn Disc(double x, double y, double r) {
  return [x, y, r](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_arc(k, x, y, r, 0, kTau);
  };
}

// Points: a gold cup.
void DrawScore(Canvas& c) {
  Badge(c, Hex(0xC98A12));
  cairo_t* cr = c.cr();
  const double s = c.width() / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, -s * 0.46, -s * 0.5);
  cairo_line_to(cr, s * 0.46, -s * 0.5);
  cairo_curve_to(cr, s * 0.46, s * 0.05, s * 0.2, s * 0.2, 0, s * 0.2);
  cairo_curve_to(cr, -s * 0.2, s * 0.2, -s * 0.46, s * 0.05, -s * 0.46, -s * 0.5);
  cairo_close_path(cr);
  SetSource(cr, Hex(0xFFC23A));
  cairo_fill_preserve(cr);
  Outline(cr, s * 0.07);
  for (int side : {-1, 1}) {  // the handles
    cairo_new_path(cr);
    cairo_arc(cr, side * s * 0.46, -s * 0.28, s * 0.17, 0, kTau);
    Outline(cr, s * 0.08);
  }
  cairo_rectangle(cr, -s * 0.08, s * 0.2, s * 0.16, s * 0.18);
  SetSource(cr, Hex(0xE0A020));
  cairo_fill(cr);
  cairo_rectangle(cr, -s * 0.3, s * 0.38, s * 0.6, s * 0.14);
  SetSource(cr, Hex(0xFFC23A));
  cairo_fill_preserve(cr);
  Outline(cr, s * 0.06);
}

// Pieces to collect: three pieces of different colours.
void DrawCollect(Canvas& c) {
  Badge(c, Hex(0x2D7FD8));
  cairo_t* cr = c.cr();
  const double s = c.width() / 2;
  const struct { double x, y; int colour; } dots[] = {{-0.26, 0.2, 0}, {0.26, 0.2, 2}, {0, -0.24, 3}};
  const double r = s * 0.25;
  for (const auto& d : dots) LitOutlined(cr, Disc(d.x * s, d.y * s, r), PieceColor(d.colour), r, s * 0.05);
}

// Ingredients to bring down: a pair of cherries.
void DrawIngredient(Canvas& c) {
  Badge(c, Hex(0x3E9A3A));
  cairo_t* cr = c.cr();
  const double s = c.width() / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, -s * 0.3, s * 0.15);
  cairo_curve_to(cr, -s * 0.25, -s * 0.2, 0, -s * 0.45, s * 0.1, -s * 0.55);
  cairo_move_to(cr, s * 0.3, s * 0.2);
  cairo_curve_to(cr, s * 0.3, -s * 0.15, s * 0.15, -s * 0.4, s * 0.1, -s * 0.55);
  SetSource(cr, Hex(0x3E7A2A));
  cairo_set_line_width(cr, s * 0.09);
  cairo_stroke(cr);
  for (double x : {-0.3, 0.3}) {
    const double y = x < 0 ? 0.3 : 0.35, r = s * 0.27;
    LitOutlined(cr, Disc(x * s, y * s, r), Hex(0xD8232F), r, s * 0.05);
  }
}

// Blocks to break: a cracked tile.
void DrawBlocks(Canvas& c) {
  Badge(c, Hex(0x8A5A2E));
  cairo_t* cr = c.cr();
  const double s = c.width() / 2, h = s * 0.5;
  LitOutlined(cr, [h](cairo_t* k) { RoundedRect(k, -h, -h, 2 * h, 2 * h, h * 0.25); }, Hex(0xB98252), h, s * 0.07);
  cairo_new_path(cr);
  cairo_move_to(cr, -h * 0.5, -h);
  cairo_line_to(cr, -h * 0.1, -h * 0.2);
  cairo_line_to(cr, -h * 0.45, h * 0.25);
  cairo_line_to(cr, 0, h);
  cairo_move_to(cr, -h * 0.1, -h * 0.2);
  cairo_line_to(cr, h * 0.55, -h * 0.05);
  Outline(cr, s * 0.05);
}

// A time limit: a clock face.
void DrawTime(Canvas& c) {
  Badge(c, Hex(0xC8322C));
  cairo_t* cr = c.cr();
  const double s = c.width() / 2, r = s * 0.55;
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, kTau);
  SetSource(cr, Hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  Outline(cr, s * 0.09);
  for (int i = 0; i < 12; i += 3) {
    const double a = i * kTau / 12;
    cairo_new_path(cr);
    cairo_move_to(cr, std::cos(a) * r * 0.72, std::sin(a) * r * 0.72);
    cairo_line_to(cr, std::cos(a) * r * 0.88, std::sin(a) * r * 0.88);
    Outline(cr, s * 0.06);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, -r * 0.62);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, r * 0.45, r * 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Outline(cr, s * 0.08);
}

}  // namespace

void AddMapGoalIcons(Catalogue& out) {
  out.push_back({"map_goal_score", kBadge, kBadge, DrawScore});
  out.push_back({"map_goal_collect", kBadge, kBadge, DrawCollect});
  out.push_back({"map_goal_ingredient", kBadge, kBadge, DrawIngredient});
  out.push_back({"map_goal_blocks", kBadge, kBadge, DrawBlocks});
  out.push_back({"map_goal_time", kBadge, kBadge, DrawTime});
}

}  // namespace artgen
