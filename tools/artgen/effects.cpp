// Effects the game shows once and animates by scale and fade: the stripe
// beam, the package blast, the colour-bomb sparkle and a splash per colour.
#include <cmath>
#include <string>

#include "canvas.h"
#include "sprite.h"

namespace artgen {

namespace {

// Only read once built, so drawings running on several threads can share it.
const Rgb kWarm = Hex(0xFFD66B);

// Paints `draw` into a group and lays it down through a mask pattern, so that
// a whole effect can fade out toward its ends.
void Masked(cairo_t* cr, const std::function<void()>& draw, cairo_pattern_t* mask) {
  // The group flattens overlapping parts into one picture first, so the mask fades them together
  // rather than each layer separately. The mask pattern stays owned by the caller.
  cairo_push_group(cr);
  draw();
  cairo_pop_group_to_source(cr);
  cairo_mask(cr, mask);
}

// A long horizontal beam: warm glow, white-hot core, fading at both ends.
void DrawStripeBeam(Canvas& c) {
  cairo_t* cr = c.cr();
  const double hw = c.width() / 2, hh = c.height() / 2;
  cairo_pattern_t* ends = cairo_pattern_create_linear(-hw, 0, hw, 0);
  // Only alpha counts in a mask, so the black is irrelevant. At width 12 each end fades over 0.12
  // * 12 = 1.44 units.
  cairo_pattern_add_color_stop_rgba(ends, 0.0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(ends, 0.12, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(ends, 0.88, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(ends, 1.0, 0, 0, 0, 0);
  Masked(
      cr,
      [&] {
        cairo_pattern_t* glow = cairo_pattern_create_linear(0, -hh, 0, hh);
        AddStop(glow, 0.0, kWarm, 0);
        AddStop(glow, 0.3, kWarm, 0.3);
        AddStop(glow, 0.45, Lighten(kWarm, 0.6), 0.8);
        AddStop(glow, 0.5, {1, 1, 1}, 1);
        AddStop(glow, 0.55, Lighten(kWarm, 0.6), 0.8);
        AddStop(glow, 0.7, kWarm, 0.3);
        AddStop(glow, 1.0, kWarm, 0);
        cairo_rectangle(cr, -hw, -hh, 2 * hw, 2 * hh);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        // The core tapers like a lens.
        cairo_move_to(cr, -hw, 0);
        // The curve reaches three quarters of its control height, so the core is 0.09 thick on
        // either side of the axis at its middle.
        cairo_curve_to(cr, -hw / 2, -0.12, hw / 2, -0.12, hw, 0);
        cairo_curve_to(cr, hw / 2, 0.12, -hw / 2, 0.12, -hw, 0);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
        Dice dice(5);
        for (int i = 0; i < 14; ++i) {
          // Reaches ±5.1 at half width 6, past ±4.56 where the fade starts. Drawing inside the
          // group lets the outer twinkles fade with the beam.
          const double x = dice.Uniform(-hw * 0.85, hw * 0.85), y = dice.Uniform(-0.3, 0.3);
          Twinkle(cr, x, y, dice.Uniform(0.1, 0.22), 0.9);
        }
      },
      ends);
  cairo_pattern_destroy(ends);
}

// A ring-shaped shock wave with rays, the size of the 3 × 3 cells it clears.
void DrawPackageBlast(Canvas& c) {
  cairo_t* cr = c.cr();
  const double R = c.width() / 2;
  // The bright stop at 0.78 makes the ring, and zero alpha at 1.0 avoids a hard rim at the
  // sprite's edge.
  FillRadialDisc(cr, 0, 0, R,
                 {{0.0, {1, 1, 1}, 0.55},
                  {0.35, kWarm, 0.2},
                  {0.62, kWarm, 0.05},
                  {0.78, {1, 1, 1}, 0.95},
                  {0.86, kWarm, 0.6},
                  {1.0, Hex(0xFF9A3C), 0}});
  Dice dice(11);
  for (int i = 0; i < 18; ++i) {
    // Rays sit 20 degrees apart and the jitter is at most about 4.6 degrees, so they look
    // irregular but keep their order and leave no large gap.
    const double a = i * 2 * M_PI / 18 + dice.Uniform(-0.08, 0.08);
    const double len = R * dice.Uniform(0.82, 0.98), w = 0.07;
    cairo_save(cr);
    cairo_rotate(cr, a);
    // Runs along the ray because it becomes the source while the rotation is in force. For a
    // length of 1.6 the brightest point is 0.3 + 0.6 * 1.3 = 1.08, close to the widest point at
    // 1.12.
    cairo_pattern_t* ray = cairo_pattern_create_linear(0.3, 0, len, 0);
    AddStop(ray, 0, {1, 1, 1}, 0);
    AddStop(ray, 0.6, {1, 1, 1}, 0.85);
    AddStop(ray, 1, kWarm, 0);
    cairo_move_to(cr, 0.3, 0);
    cairo_line_to(cr, len * 0.7, -w);
    cairo_line_to(cr, len, 0);
    cairo_line_to(cr, len * 0.7, w);
    cairo_close_path(cr);
    cairo_set_source(cr, ray);
    cairo_fill(cr);
    cairo_pattern_destroy(ray);
    cairo_restore(cr);
  }
  for (int i = 0; i < 8; ++i) {
    const double a = dice.Uniform(0, 2 * M_PI), d = R * dice.Uniform(0.55, 0.85);
    Twinkle(cr, d * std::cos(a), d * std::sin(a), dice.Uniform(0.1, 0.2), 0.95);
  }
}

// Rays in every piece colour around a white-hot centre.
void DrawColorBombBurst(Canvas& c) {
  cairo_t* cr = c.cr();
  const double R = c.width() / 2;
  Dice dice(23);
  for (int i = 0; i < 30; ++i) {
    const double a = i * 2 * M_PI / 30 + dice.Uniform(-0.05, 0.05);
    const double len = R * dice.Uniform(0.65, 0.98), w = dice.Uniform(0.05, 0.09);
    // Thirty rays over six colours give five of each, with neighbours always differing.
    const Rgb col = Lighten(PieceColor(i % kPieceColors), 0.15);
    cairo_save(cr);
    cairo_rotate(cr, a);
    cairo_pattern_t* ray = cairo_pattern_create_linear(0, 0, len, 0);
    AddStop(ray, 0, {1, 1, 1}, 1);
    AddStop(ray, 0.35, col, 0.95);
    AddStop(ray, 1, col, 0);
    cairo_move_to(cr, 0, -w);
    cairo_line_to(cr, len, 0);
    cairo_line_to(cr, 0, w);
    cairo_close_path(cr);
    cairo_set_source(cr, ray);
    cairo_fill(cr);
    cairo_pattern_destroy(ray);
    cairo_restore(cr);
  }
  // Painted after the rays to cover the crowded centre where their wide ends overlap.
  FillRadialDisc(cr, 0, 0, R * 0.45, {{0, {1, 1, 1}, 1}, {0.4, {1, 1, 1}, 0.7}, {1, {1, 0.95, 0.85}, 0}});
  for (int i = 0; i < 12; ++i) {
    const double a = dice.Uniform(0, 2 * M_PI), d = R * dice.Uniform(0.3, 0.85);
    Twinkle(cr, d * std::cos(a), d * std::sin(a), dice.Uniform(0.08, 0.18), 0.95,
            Lighten(PieceColor(i % kPieceColors), 0.6));
  }
  Twinkle(cr, 0, 0, R * 0.5, 1);
}

// A small splash in a piece colour: droplets flying out from a soft flash.
void DrawSplash(Canvas& c, int colour) {
  cairo_t* cr = c.cr();
  const Rgb base = PieceColor(colour);
  const double R = c.width() / 2;
  FillRadialDisc(cr, 0, 0, R * 0.7, {{0, Lighten(base, 0.7), 0.75}, {0.5, base, 0.3}, {1, base, 0}});
  // The seed depends on the colour, so each splash gets its own arrangement.
  Dice dice(100 + colour);
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * M_PI / 9 + dice.Uniform(-0.2, 0.2);
    // With R = 0.8 a drop reaches at most 0.576 + 0.096 = 0.672 from the centre, which keeps it
    // inside the picture.
    const double d = R * dice.Uniform(0.5, 0.72), r = R * dice.Uniform(0.08, 0.12);
    cairo_save(cr);
    cairo_rotate(cr, a);
    // Must follow the rotation: the shift then goes along the turned x axis, so positive x points
    // outward and the tail at -2.6 * r points back to the centre.
    cairo_translate(cr, d, 0);
    // A drop with its tail toward the centre.
    const PathFn drop = [r](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_move_to(k, -2.6 * r, 0);
      cairo_curve_to(k, -1.4 * r, -0.5 * r, -0.6 * r, -r, 0, -r);
      // Starts at (0, -r), exactly where the curve before it ends, so no extra joining line
      // appears.
      cairo_arc(k, 0, 0, r, -M_PI / 2, M_PI / 2);
      cairo_curve_to(k, -0.6 * r, r, -1.4 * r, 0.5 * r, -2.6 * r, 0);
      cairo_close_path(k);
    };
    cairo_new_path(cr);
    drop(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(-2.6 * r, 0, r, 0);
    AddStop(g, 0, base, 0);
    AddStop(g, 0.5, base, 0.9);
    AddStop(g, 1, Lighten(base, 0.25), 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Drawn after the restore, in unrotated coordinates, so the highlight sits to the upper left
    // on every drop whatever its direction. The sine and cosine repeat the drop's placement by
    // hand.
    Sparkle(cr, (d + 0.2 * r) * std::cos(a) - 0.3 * r, (d + 0.2 * r) * std::sin(a) - 0.3 * r, 0.35 * r, 0.9);
  }
  for (int i = 0; i < 4; ++i) {
    const double a = dice.Uniform(0, 2 * M_PI), d = R * dice.Uniform(0.2, 0.8);
    Twinkle(cr, d * std::cos(a), d * std::sin(a), R * dice.Uniform(0.08, 0.14), 0.95);
  }
}

}  // namespace

// Each entry gives name, width, height and drawing function; the drawings derive their half sizes
// from the width and height, so 12 by 1.2 becomes 6 and 0.6 in the beam. The splash lambda
// captures k by value because it runs long after the loop has ended.
void AddEffects(Catalogue& out) {
  out.push_back({"fx_stripe", 12.0, 1.2, DrawStripeBeam});
  out.push_back({"fx_package", 3.6, 3.6, DrawPackageBlast});
  out.push_back({"fx_colorbomb", 3.0, 3.0, DrawColorBombBurst});
  for (int k = 0; k < kPieceColors; ++k)
    out.push_back({"fx_piece_" + std::to_string(k), 1.6, 1.6, [k](Canvas& c) { DrawSplash(c, k); }});
}

}  // namespace artgen
