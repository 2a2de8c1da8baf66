// The level map: one tall backdrop per region (sky to ground with its own
// scenery), the stones of the path, the level button, its padlock, the solid
// star strips and the walking character.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "canvas.h"
#include "board/regions.h"
#include "sprite.h"

namespace artgen {

namespace {

constexpr double kTau = 6.283185307179586;

// A small fixed sequence so every drawing places its scenery the same way.
double Hash(int a, int b) {
  unsigned h = static_cast<unsigned>(a) * 73856093u ^ static_cast<unsigned>(b) * 19349663u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<double>(h % 10000) / 10000.0;
}

void Blob(cairo_t* cr, double x, double y, double rx, double ry, Rgb colour, double alpha = 1) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, kTau);
  cairo_restore(cr);
  SetSource(cr, colour, alpha);
  cairo_fill(cr);
}

// How far (in picture units) a region's lowest part fades into the sky of the region
// below it, and how far from either edge its motifs keep, so no tree is cut by the seam.
constexpr double kBlend = 2.4;
constexpr double kMotifMargin = 1.0;

// Paints `colour` from fully clear at `from` to opaque at the picture's edge past `to`.
void FadeToEdge(Canvas& c, double from, double to, Rgb colour) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  const double edge = to > from ? h / 2 : -h / 2;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, from, 0, to);
  AddStop(g, 0, colour, 0);
  AddStop(g, 0.6, colour, 0.75);
  AddStop(g, 1, colour, 1);
  cairo_new_path(cr);
  cairo_rectangle(cr, -w / 2, std::min(from, edge), w, std::abs(edge - from));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A region's backdrop: its sky at the top fading to its ground, rolling bands of
// its shade, and scattered motifs in its accent colour. The regions stand one above
// the other on the map: each one's top edge is its own sky, and its ground melts
// into the sky of the region below, so the two meet in one colour with no cut.
void DrawRegion(Canvas& c, int index) {
  const regions::Region& r = regions::kRegions[static_cast<size_t>(index)];
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -h / 2, 0, h / 2);
  AddStop(g, 0, Hex(r.sky));
  AddStop(g, 0.45, Hex(r.sky));
  AddStop(g, 1, Hex(r.ground));
  cairo_rectangle(cr, -w / 2, -h / 2, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Hills rising towards the bottom of the region.
  for (int band = 0; band < 4; ++band) {
    const double base = -h / 2 + h * (0.3 + 0.2 * band);
    cairo_new_path(cr);
    cairo_move_to(cr, -w / 2, h / 2);
    for (int i = 0; i <= 24; ++i) {
      const double x = -w / 2 + w * i / 24.0;
      cairo_line_to(cr, x, base + 0.5 * std::sin(i * 0.7 + band * 1.9 + index));
    }
    cairo_line_to(cr, w / 2, h / 2);
    cairo_close_path(cr);
    SetSource(cr, Lighten(Hex(r.shade), 0.45 - 0.12 * band), 0.55);
    cairo_fill(cr);
  }
  // Motifs: round crowns with a trunk on the sides, accent dots between.
  for (int i = 0; i < 26; ++i) {
    const double side = (i % 2 == 0) ? -1 : 1;
    const double x = side * (w * 0.3 + w * 0.18 * Hash(index, i));
    const double y = -h / 2 + kMotifMargin + (h - 2 * kMotifMargin - kBlend * 0.5) * (i + 0.5) / 26.0;
    const double s = 0.35 + 0.3 * Hash(i, index + 7);
    cairo_rectangle(cr, x - s * 0.12, y, s * 0.24, s * 0.9);
    SetSource(cr, Darken(Hex(r.shade), 0.35));
    cairo_fill(cr);
    Blob(cr, x, y, s, s * 0.85, Hex(r.shade));
    Blob(cr, x - s * 0.3, y - s * 0.3, s * 0.35, s * 0.3, Lighten(Hex(r.shade), 0.35), 0.8);
    Blob(cr, -x * 0.6, y + 0.3, 0.12, 0.12, Hex(r.accent));
  }
  FadeToEdge(c, -h / 2 + 0.8, -h / 2, Hex(r.sky));
  if (index > 0) FadeToEdge(c, h / 2 - kBlend, h / 2, Hex(regions::kRegions[static_cast<size_t>(index - 1)].sky));
}

void DrawStone(Canvas& c) {
  cairo_t* cr = c.cr();
  Blob(cr, 0.01, 0.02, c.width() / 2 - 0.01, c.height() / 2 - 0.01, Hex(0x5B4A3A), 0.5);
  Blob(cr, 0, 0, c.width() / 2 - 0.02, c.height() / 2 - 0.02, Hex(0xF4E6C8));
}

void DrawLevelButton(Canvas& c, bool open) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.04;
  const Rgb base = open ? Hex(0x3A8DEB) : Hex(0x8C8A9A);
  Blob(cr, 0.02, 0.04, r, r, Hex(0x000000), 0.3);
  const PathFn disc = [r](cairo_t* cr2) { cairo_arc(cr2, 0, 0, r, 0, kTau); };
  FillLit(cr, disc, base, r);
  Bevel(cr, disc, r * 0.12, 0.5, 0.3);
  cairo_new_path(cr);
  disc(cr);
  SetSource(cr, Hex(0xFFFFFF));
  cairo_set_line_width(cr, r * 0.1);
  cairo_stroke(cr);
}

void DrawLock(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_new_path(cr);
  cairo_arc(cr, 0, -h * 0.1, w * 0.26, M_PI, 2 * M_PI);
  cairo_set_line_width(cr, w * 0.12);
  SetSource(cr, Hex(0x6E6E7A));
  cairo_stroke(cr);
  const PathFn body = [w, h](cairo_t* cr2) { cairo_rectangle(cr2, -w * 0.4, -h * 0.1, w * 0.8, h * 0.55); };
  FillLit(cr, body, Hex(0xF2B52E), w * 0.5);
  Blob(cr, 0, h * 0.15, w * 0.08, h * 0.1, Hex(0x5A3A0A));
}

// Five-pointed star path centred on (x, y).
void StarPath(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = (i % 2 == 0) ? r : r * 0.45;
    cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

// One picture for a star count: three star places along a small arc, `full` of them gold.
void DrawSolidStars(Canvas& c, int full) {
  cairo_t* cr = c.cr();
  const double r = c.height() * 0.42;
  for (int i = 0; i < 3; ++i) {
    const double x = (i - 1) * r * 1.9, y = i == 1 ? -r * 0.15 : r * 0.1;
    StarPath(cr, x, y, r);
    SetSource(cr, i < full ? Hex(0xFFC23A) : Hex(0x6A6680), i < full ? 1 : 0.7);
    cairo_fill_preserve(cr);
    SetSource(cr, Hex(0x7A4A08));
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
  }
}

void DrawCharacter(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  Blob(cr, 0, h * 0.42, w * 0.35, h * 0.06, Hex(0x000000), 0.25);
  const PathFn body = [w, h](cairo_t* cr2) {
    cairo_save(cr2);
    cairo_translate(cr2, 0, h * 0.12);
    cairo_scale(cr2, w * 0.36, h * 0.3);
    cairo_arc(cr2, 0, 0, 1, 0, kTau);
    cairo_restore(cr2);
  };
  FillLit(cr, body, Hex(0x8E4FC9), w * 0.4);
  Blob(cr, 0, -h * 0.25, w * 0.26, w * 0.26, Hex(0xF6D3B0));
  Blob(cr, -w * 0.09, -h * 0.27, w * 0.04, w * 0.05, Hex(0x1B1640));
  Blob(cr, w * 0.09, -h * 0.27, w * 0.04, w * 0.05, Hex(0x1B1640));
  Blob(cr, 0, -h * 0.42, w * 0.1, w * 0.1, Hex(0x43BF45));  // the sprout on its head
}

}  // namespace

void AddMapArt(Catalogue& out) {
  for (int i = 0; i < static_cast<int>(regions::kRegions.size()); ++i)
    out.push_back({"map_" + std::string(regions::kRegions[static_cast<size_t>(i)].id), 7.2, 16.0,
                   [i](Canvas& c) { DrawRegion(c, i); }});
  out.push_back({"map_stone", 0.24, 0.18, DrawStone});
  out.push_back({"map_level_open", 1.0, 1.0, [](Canvas& c) { DrawLevelButton(c, true); }});
  out.push_back({"map_level_locked", 1.0, 1.0, [](Canvas& c) { DrawLevelButton(c, false); }});
  out.push_back({"map_lock", 0.6, 0.6, DrawLock});
  for (int n = 0; n <= 3; ++n)
    out.push_back({"map_stars_" + std::to_string(n), 1.1, 0.4, [n](Canvas& c) { DrawSolidStars(c, n); }});
  out.push_back({"map_character", 0.8, 1.1, DrawCharacter});
}

}  // namespace artgen
