// The booster buttons' marks (the count badge, the check mark, the plus and
// the lock) and the effects of the targeted boosters: the bomb's flash, the
// colour change's swirl, the lollipop's stick, their burst and ring.
#include <cairo.h>

#include <cmath>

#include "canvas.h"
#include "color.h"
#include "sprite.h"

namespace artgen {

namespace {

// Paints a disc around the origin with a rim. The fill keeps the path so the stroke can reuse it.
// Half the rim lies outside r, so the mark reaches 1.08 r and the caller must leave room for that.
void Round(cairo_t* cr, double r, Rgb fill, Rgb rim) {
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  SetSource(cr, fill);
  cairo_fill_preserve(cr);
  SetSource(cr, rim);
  cairo_set_line_width(cr, r * 0.16);
  cairo_stroke(cr);
}

// On the 0.5 wide badge r is 0.21, so the rim ends near 0.227, inside the edge at 0.25.
void DrawBadge(Canvas& c) { Round(c.cr(), c.width() / 2 - 0.04, Hex(0xE8403A), {1, 1, 1}); }

void DrawCheck(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.04;
  Round(cr, r, Hex(0x43BF45), {1, 1, 1});
  cairo_new_path(cr);
  // The tick's points are fractions of the disc's radius, so it grows with the disc. Since y
  // points down, the positive 0.38 is the low corner.
  cairo_move_to(cr, -r * 0.45, 0);
  cairo_line_to(cr, -r * 0.1, r * 0.38);
  cairo_line_to(cr, r * 0.5, -r * 0.38);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, {1, 1, 1});
  cairo_set_line_width(cr, r * 0.28);
  cairo_stroke(cr);
}

void DrawPlus(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.04;
  Round(cr, r, Hex(0x3A8DEB), {1, 1, 1});
  cairo_new_path(cr);
  // Both bars are subpaths of a single stroke, so the crossing is painted once.
  cairo_move_to(cr, -r * 0.5, 0);
  cairo_line_to(cr, r * 0.5, 0);
  cairo_move_to(cr, 0, -r * 0.5);
  cairo_line_to(cr, 0, r * 0.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetSource(cr, {1, 1, 1});
  cairo_set_line_width(cr, r * 0.3);
  cairo_stroke(cr);
}

// A dark veil over the whole button with a padlock in the middle.
void DrawLock(Canvas& c) {
  cairo_t* cr = c.cr();
  const double s = c.width();
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, s * 0.46, 0, 2 * M_PI);
  SetSource(cr, Hex(0x1A1640), 0.72);
  cairo_fill(cr);
  cairo_new_path(cr);
  // From M_PI to 2 * M_PI is the upper half of the circle when y points down. The shackle's ends
  // sit just below the top of the body, which is drawn afterwards and covers them.
  cairo_arc(cr, 0, -s * 0.06, s * 0.13, M_PI, 2 * M_PI);
  SetSource(cr, Hex(0xC9C9D6));
  cairo_set_line_width(cr, s * 0.05);
  cairo_stroke(cr);
  RoundedRect(cr, -s * 0.19, -s * 0.07, s * 0.38, s * 0.28, s * 0.05);
  SetSource(cr, Hex(0xFFC23A));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 0, s * 0.05, s * 0.04, 0, 2 * M_PI);
  SetSource(cr, Hex(0x6E4A0C));
  cairo_fill(cr);
}

// A white-hot flash with orange spikes.
void DrawBombFlash(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2;
  cairo_new_path(cr);
  for (int i = 0; i < 24; ++i) {
    // The 24 points are 15 degrees apart and alternate between far and near, which makes 12
    // spikes. At width 1.6 the tips lie at 0.76 and the notches at 0.36.
    const double a = i * M_PI / 12, rr = i % 2 ? r * 0.45 : r * 0.95;
    if (i == 0) cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
    else cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
  }
  cairo_close_path(cr);
  SetSource(cr, Hex(0xFF7A1A), 0.9);
  cairo_fill(cr);
  // The glow fades to nothing at 0.6 r, beyond the notches at 0.45 r, so the centre melts into the
  // spikes without a visible edge.
  FillRadialDisc(cr, 0, 0, r * 0.6, {{0, {1, 1, 0.9}, 1}, {1, {1, 0.85, 0.2}, 0}});
}

// Six coloured petals turning about the centre.
void DrawColorSwirl(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2;
  // One colour for each petal; the loop below must not run past the end of this list.
  const unsigned colours[] = {0xE8403A, 0xFF9A1F, 0xFFD93A, 0x43BF45, 0x3A8DEB, 0xA04BE0};
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    // The petal is defined once and turned by 60 degrees per step. Without the save and restore
    // the turns would add up, giving 0, 60, 180 and so on.
    cairo_rotate(cr, i * M_PI / 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, r * 0.5, -r * 0.35, r * 0.95, -r * 0.1, r * 0.85, r * 0.25);
    cairo_curve_to(cr, r * 0.5, r * 0.2, r * 0.2, r * 0.1, 0, 0);
    SetSource(cr, Hex(colours[i]), 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  // The white hub covers the point where the petals meet.
  cairo_arc(cr, 0, 0, r * 0.18, 0, 2 * M_PI);
  SetSource(cr, {1, 1, 1});
  cairo_fill(cr);
}

// A big striped lollipop swung down on the piece.
void DrawLollipop(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2;
  cairo_new_path(cr);
  // The stick is drawn before the candy, which then hides its upper end: that end is about 0.31 r
  // from the candy's centre, within its 0.55 r radius.
  cairo_move_to(cr, r * 0.1, r * 0.1);
  cairo_line_to(cr, r * 0.75, r * 0.9);
  SetSource(cr, Hex(0xF4EBD8));
  cairo_set_line_width(cr, r * 0.14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, -r * 0.12, -r * 0.12, r * 0.55, 0, 2 * M_PI);
  SetSource(cr, Hex(0xFF5FA2));
  cairo_fill(cr);
  cairo_save(cr);
  // The fill above cleared the circle, so it is built again as the clip for the stripes.
  cairo_arc(cr, -r * 0.12, -r * 0.12, r * 0.55, 0, 2 * M_PI);
  cairo_clip(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    // Three arcs at 0.14, 0.29 and 0.44 r, each spanning 216 degrees and starting 1.3 radians
    // after the last, suggest a spiral.
    cairo_arc(cr, -r * 0.12, -r * 0.12, r * (0.14 + 0.15 * i), i * 1.3, i * 1.3 + M_PI * 1.2);
    SetSource(cr, {1, 1, 1}, 0.85);
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Soft white sparks; the game tints them.
void DrawBurst(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2;
  for (int i = 0; i < 10; ++i) {
    // Large sparks far out alternate with small ones nearer the centre. The farthest edge is 0.78
    // r + 0.16 r = 0.94 r, so none is cut off by the picture's border.
    const double a = i * M_PI / 5 + 0.2, d = r * (i % 2 ? 0.55 : 0.78), s = r * (i % 2 ? 0.1 : 0.16);
    cairo_new_path(cr);
    cairo_arc(cr, d * std::cos(a), d * std::sin(a), s, 0, 2 * M_PI);
    SetSource(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
  }
}

// Strokes without a fill, so the middle stays transparent. The band runs from 0.74 r to 0.86 r.
void DrawRing(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2;
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r * 0.8, 0, 2 * M_PI);
  SetSource(cr, {1, 1, 0.85}, 0.9);
  cairo_set_line_width(cr, r * 0.12);
  cairo_stroke(cr);
}

}  // namespace

// Sizes are width and height in units. The drawings take their scale from the width, so a new size
// here rescales them, apart from the fixed 0.04 margin of the three round marks. Keep both sizes
// equal, since the height is not read.
void AddBoosterMarks(Catalogue& out) {
  out.push_back({"ui_boost_badge", 0.5, 0.5, DrawBadge});
  out.push_back({"ui_boost_check", 0.5, 0.5, DrawCheck});
  out.push_back({"ui_boost_plus", 0.5, 0.5, DrawPlus});
  out.push_back({"ui_boost_lock", 1.2, 1.2, DrawLock});
  out.push_back({"fx_boost_bomb", 1.6, 1.6, DrawBombFlash});
  out.push_back({"fx_boost_color", 1.6, 1.6, DrawColorSwirl});
  out.push_back({"fx_boost_lollipop", 1.6, 1.6, DrawLollipop});
  out.push_back({"fx_boost_burst", 1.2, 1.2, DrawBurst});
  out.push_back({"fx_boost_ring", 1.2, 1.2, DrawRing});
}

}  // namespace artgen
