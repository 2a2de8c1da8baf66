/*
 * Builds the six piece silhouettes and their inner shading as Cairo callbacks, in unit coordinates
 * with y pointing down and light from the top left. ShapeOf picks by colour number and returns a
 * path function, which paints nothing itself, and a facet function that does paint, both wrapped
 * to the wanted scale. Outlines and facets share points or placement numbers, so a change to one
 * must be matched in the other.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

// Wraps a path or detail drawn at unit scale so it comes out `s` times larger.
PathFn Scaled(double s, std::function<void(cairo_t*)> f) {
  // Cairo fixes path points in device space as they are added and keeps the path across
  // cairo_restore, so the outline stays scaled while the caller's transform is untouched.
  return [s, f](cairo_t* cr) {
    cairo_save(cr);
    cairo_scale(cr, s, s);
    f(cr);
    cairo_restore(cr);
  };
}

// Unlike Scaled, this wraps code that paints, so stroke widths grow too: 0.045 at s = 2 comes out
// as 0.09.
std::function<void(cairo_t*, Rgb)> ScaledDetail(double s, std::function<void(cairo_t*, Rgb)> f) {
  return [s, f](cairo_t* cr, Rgb c) {
    cairo_save(cr);
    cairo_scale(cr, s, s);
    f(cr, c);
    cairo_restore(cr);
  };
}

// Runs from the bottom tip up the left side, through the notch and down the mirrored right side.
// The offset dy balances the height: the tip lies at 0.86 * 0.72 + 0.04 = 0.66, the lobes' tops at
// -0.67.
void HeartPath(cairo_t* cr) {
  const double r = 0.72, dy = 0.04;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0, 0.86 * r + dy);
  cairo_curve_to(cr, -0.3 * r, 0.62 * r + dy, -1.0 * r, 0.22 * r + dy, -1.0 * r, -0.3 * r + dy);
  cairo_curve_to(cr, -1.0 * r, -0.74 * r + dy, -0.7 * r, -0.98 * r + dy, -0.46 * r, -0.98 * r + dy);
  cairo_curve_to(cr, -0.22 * r, -0.98 * r + dy, -0.06 * r, -0.82 * r + dy, 0, -0.62 * r + dy);
  cairo_curve_to(cr, 0.06 * r, -0.82 * r + dy, 0.22 * r, -0.98 * r + dy, 0.46 * r, -0.98 * r + dy);
  cairo_curve_to(cr, 0.7 * r, -0.98 * r + dy, 1.0 * r, -0.74 * r + dy, 1.0 * r, -0.3 * r + dy);
  cairo_curve_to(cr, 1.0 * r, 0.22 * r + dy, 0.3 * r, 0.62 * r + dy, 0, 0.86 * r + dy);
  cairo_close_path(cr);
}

// Corners run clockwise from the top, tips at even indices and inner corners at odd ones;
// StarFacets relies on that order.
std::vector<Point> StarPoints(double outer, double inner, double dy) {
  std::vector<Point> pts;
  for (int k = 0; k < 10; ++k) {
    const double a = -M_PI / 2 + k * M_PI / 5;
    const double r = (k % 2 == 0) ? outer : inner;
    pts.push_back({r * std::cos(a), r * std::sin(a) + dy});
  }
  return pts;
}

void StarPath(cairo_t* cr) { RoundedPolygon(cr, StarPoints(0.8, 0.44, 0.05), 0.12); }

// Uses StarPath's points without the rounding, so facet tips reach past the outline unless drawing
// is clipped to it.
void StarFacets(cairo_t* cr, Rgb) {
  // Each arm folds along its ridge: one half lit, the other in shade.
  const auto pts = StarPoints(0.8, 0.44, 0.05);
  for (size_t k = 0; k < pts.size(); ++k) {
    const Point a = pts[k], b = pts[(k + 1) % pts.size()];
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0.05);
    cairo_line_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_close_path(cr);
    // A half-arm facing the light (top left) is brighter, the other darker.
    // Its slope faces away from the ridge (centre to tip), toward the inner corner.
    const Point tip = (k % 2 == 0) ? a : b, inner = (k % 2 == 0) ? b : a;
    // Removing the inner corner's projection on the ridge leaves p, square to the ridge; the
    // normal mixes p with a little of the tip direction. For k = 0 it is (0.8, -0.35), so facing
    // is -0.32 and the dark alpha 0.06; the mirrored half, k = 9, gets 0.81 and white at 0.18.
    const double tx = tip.x, ty = tip.y - 0.05, ix = inner.x, iy = inner.y - 0.05;
    const double along = (ix * tx + iy * ty) / (tx * tx + ty * ty);
    const double px = ix - tx * along, py = iy - ty * along;
    const double pl = std::hypot(px, py), tl = std::hypot(tx, ty);
    const double nx = 0.8 * px / pl + 0.35 * tx / tl, ny = 0.8 * py / pl + 0.35 * ty / tl;
    const double facing = -(nx + ny) / std::sqrt(2.0);
    if (facing > 0)
      cairo_set_source_rgba(cr, 1, 1, 1, 0.22 * facing);
    else
      cairo_set_source_rgba(cr, 0.5, 0.2, 0, -0.2 * facing);
    cairo_fill(cr);
  }
}

// The leaf lies along its own axis, tip up, then leans 45 degrees right.
void LeafLocal(cairo_t* cr) {
  const double w = 0.52, l = 0.84;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0, -l);
  cairo_curve_to(cr, w * 0.95, -l * 0.55, w * 1.2, l * 0.4, 0, l);
  cairo_curve_to(cr, -w * 1.2, l * 0.4, -w * 0.95, -l * 0.55, 0, -l);
  cairo_close_path(cr);
}

// LeafVeins repeats this translate and rotate; change both together or the veins leave the leaf's
// axis.
void LeafPath(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 0.02, 0.02);
  cairo_rotate(cr, M_PI / 4);
  LeafLocal(cr);
  cairo_restore(cr);
}

void LeafVeins(cairo_t* cr, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, 0.02, 0.02);
  cairo_rotate(cr, M_PI / 4);
  // Keeps the midrib's lower end at 0.82 * 0.93 = 0.76, short of the leaf's end at 0.84.
  cairo_scale(cr, 0.93, 0.93);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0.82);
  cairo_curve_to(cr, 0.05, 0.3, 0.04, -0.3, 0, -0.78);
  for (int i = 0; i < 3; ++i) {
    const double y = 0.42 - i * 0.36;
    cairo_move_to(cr, 0.02, y);
    cairo_curve_to(cr, 0.16, y - 0.08, 0.3, y - 0.14, 0.4, y - 0.24);
    cairo_move_to(cr, 0.0, y);
    cairo_curve_to(cr, -0.14, y - 0.08, -0.28, y - 0.14, -0.38, y - 0.24);
  }
  SetSource(cr, Darken(c, 0.35), 0.55);
  cairo_set_line_width(cr, 0.045);
  cairo_stroke_preserve(cr);
  cairo_translate(cr, -0.018, -0.018);
  SetSource(cr, Lighten(c, 0.6), 0.55);
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void CirclePath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0.02, 0.7, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void CircleFacets(cairo_t* cr, Rgb) {
  // A round brilliant: an octagonal table and facets out to the girdle.
  const int n = 8;
  const double table = 0.39, girdle = 0.7;
  std::vector<Point> t, g;
  // Girdle points sit 22.5 degrees past the table corners, so each triangle stands on one table
  // edge with its point midway along it.
  for (int k = 0; k < n; ++k) {
    const double a = M_PI / 8 + k * 2 * M_PI / n;
    t.push_back({table * std::cos(a), table * std::sin(a) + 0.02});
    g.push_back({girdle * std::cos(a + M_PI / 8), girdle * std::sin(a + M_PI / 8) + 0.02});
  }
  for (int k = 0; k < n; ++k) {
    const Point a = t[k], b = t[(k + 1) % n], o = g[k];
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, o.x, o.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_close_path(cr);
    // Facets facing the light (top left) are brighter.
    const double facing = -(o.x + o.y) / girdle;
    // The top left facet has facing 1.39 and white alpha 0.27, the bottom right -1.44 and dark
    // alpha 0.22. The 0.02 shift puts the two facets square to the light just below zero, so they
    // darken by about 0.10.
    if (facing > 0)
      cairo_set_source_rgba(cr, 1, 1, 1, 0.1 + 0.12 * facing);
    else
      cairo_set_source_rgba(cr, 0, 0, 0.1, 0.1 - 0.08 * facing);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  for (int k = 0; k < n; ++k) cairo_line_to(cr, t[k].x, t[k].y);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
}

std::vector<Point> DiamondPoints(double s) {
  return {{0, -0.8 * s}, {0.62 * s, 0}, {0, 0.8 * s}, {-0.62 * s, 0}};
}

void DiamondPath(cairo_t* cr) { RoundedPolygon(cr, DiamondPoints(1.0), 0.12); }

void DiamondFacets(cairo_t* cr, Rgb) {
  const auto o = DiamondPoints(1.0), in = DiamondPoints(0.5);
  // Four bevel faces between the outer and inner outline, lit from the top left.
  const double alpha[4][2] = {{1, 0.22}, {0, 0.18}, {0, 0.28}, {1, 0.3}};
  // Face k spans corners k and k + 1 clockwise from the top, so the alpha rows mean top right,
  // bottom right, bottom left, top left; the first entry picks white (1) or black (0).
  for (int k = 0; k < 4; ++k) {
    const int j = (k + 1) % 4;
    cairo_new_path(cr);
    cairo_move_to(cr, o[k].x, o[k].y);
    cairo_line_to(cr, o[j].x, o[j].y);
    cairo_line_to(cr, in[j].x, in[j].y);
    cairo_line_to(cr, in[k].x, in[k].y);
    cairo_close_path(cr);
    const double v = alpha[k][0];
    cairo_set_source_rgba(cr, v, v, v, alpha[k][1]);
    cairo_fill(cr);
  }
  RoundedPolygon(cr, in, 0.05);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
  cairo_fill(cr);
}

// The centre is 0.02 down, as in SquareFacets, whose pad leaves a margin of 0.2 all round.
void SquarePath(cairo_t* cr) { RoundedRect(cr, -0.6, -0.58, 1.2, 1.2, 0.24); }

void SquareFacets(cairo_t* cr, Rgb c) {
  // A soft cushion: a lighter inner pad, like a chewy sweet.
  RoundedRect(cr, -0.4, -0.38, 0.8, 0.8, 0.15);
  cairo_pattern_t* g = cairo_pattern_create_linear(-0.4, -0.38, 0.4, 0.42);
  AddStop(g, 0, Lighten(c, 0.35), 0.75);
  AddStop(g, 1, Darken(c, 0.05), 0.3);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

}  // namespace

// Values follow the field order of PieceShape. Lengths are multiplied by s but the tilt, an angle,
// is not: at s = 0.5 the heart's radius is 0.4 and its tilt still -30. The heart has no facets, so
// callers must test for an empty function. Any number outside 0 to 4 gives the square.
PieceShape ShapeOf(int colour, double s) {
  switch (colour) {
    case 0:
      return {Scaled(s, HeartPath), 0.8 * s, {-0.36 * s, -0.42 * s}, 0.3 * s, 0.18 * s, -30, {-0.52 * s, -0.42 * s},
              nullptr};
    case 1:
      return {Scaled(s, StarPath), 0.8 * s, {-0.1 * s, -0.32 * s}, 0.42 * s, 0.22 * s, -15, {-0.12 * s, -0.46 * s},
              ScaledDetail(s, StarFacets)};
    case 2:
      return {Scaled(s, LeafPath), 0.8 * s, {-0.1 * s, -0.2 * s}, 0.42 * s, 0.18 * s, -45, {-0.2 * s, -0.2 * s},
              ScaledDetail(s, LeafVeins)};
    case 3:
      return {Scaled(s, CirclePath), 0.76 * s, {-0.2 * s, -0.38 * s}, 0.48 * s, 0.26 * s, -20, {-0.4 * s, -0.36 * s},
              ScaledDetail(s, CircleFacets)};
    case 4:
      return {Scaled(s, DiamondPath), 0.8 * s, {-0.2 * s, -0.3 * s}, 0.3 * s, 0.16 * s, -52, {-0.22 * s, -0.44 * s},
              ScaledDetail(s, DiamondFacets)};
    default:
      return {Scaled(s, SquarePath), 0.8 * s, {-0.22 * s, -0.42 * s}, 0.5 * s, 0.18 * s, -8, {-0.44 * s, -0.4 * s},
              ScaledDetail(s, SquareFacets)};
  }
}

const char* ShapeName(int colour) {
  // The order must match the cases in ShapeOf. Clamping keeps the index in range: -1 reads
  // "heart", 9 "square candy".
  static const char* const kNames[] = {"heart", "star", "leaf", "round gem", "diamond", "square candy"};
  return kNames[std::clamp(colour, 0, 5)];
}

}  // namespace artgen
