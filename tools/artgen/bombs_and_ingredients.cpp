// The colour bomb and the two ingredients: pieces that belong to no colour.
#include <cmath>
#include <vector>

#include "piece_style.h"
#include "sprite.h"

namespace artgen {

namespace {

// A chocolate ball covered in sprinkles of every piece colour.
void DrawBomb(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = 0.7;
  // The outline is kept as a function because cairo_fill and cairo_stroke use up the path, and the
  // shadow, fill, clip, bevel and rim below need it again.
  const PathFn ball = [r](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_arc(k, 0, 0, r, 0, 2 * M_PI);
  };
  const Rgb choc = Hex(0x5B3624);
  PieceShadow(c, ball);
  FillLit(cr, ball, choc, r, 0.35, 0.55);
  Clipped(cr, ball, [&] {
    // The fixed seed gives the same sprinkles on each run. Adding, dropping or reordering a draw
    // from dice changes the sprinkles that follow.
    Dice dice(7);
    std::vector<Point> placed;
    // Random spots are tried and those too close to an earlier one are dropped. The cap on tries
    // ends the loop even if 38 sprinkles don't fit, in which case fewer are drawn.
    for (int tries = 0; tries < 2000 && placed.size() < 38; ++tries) {
      const double a = dice.Uniform(0, 2 * M_PI);
      // The square root spreads spots evenly over the disc's area; a plain random distance would
      // crowd them at the centre. The factor 0.93 keeps centres within 0.651 of the middle, inside
      // the 0.7 ball.
      const double d = r * std::sqrt(dice.Uniform(0, 1)) * 0.93;
      const Point p{d * std::cos(a), d * std::sin(a)};
      bool free = true;
      // The gap is measured between centres. A sprinkle is 0.17 long, so two lying end to end at
      // just over 0.15 can still overlap a little.
      for (const Point& q : placed) free = free && std::hypot(p.x - q.x, p.y - q.y) > 0.15;
      if (!free) continue;
      placed.push_back(p);
      const double spin = dice.Uniform(0, M_PI);
      // Lying on a sphere, a sprinkle near the rim is seen edge-on.
      const double squash = std::max(0.3, std::sqrt(1 - (d / r) * (d / r)));
      // The new sprinkle is already counted in placed, so the first one gets index 1. The one
      // extra index past the piece colours stands for cream white.
      const int colour = static_cast<int>(placed.size()) % (kPieceColors + 1);
      const Rgb sc = colour == kPieceColors ? Rgb{1, 0.97, 0.92} : PieceColor(colour);
      cairo_save(cr);
      // Cairo applies the last transform to the shape first: the sprinkle gets its own spin, is
      // squashed along x, and is then turned so that x points away from the ball's centre.
      // Squashing before the spin would flatten it along its own length instead. At the farthest
      // distance, 0.651, the squash is about 0.37.
      cairo_translate(cr, p.x, p.y);
      cairo_rotate(cr, a);
      cairo_scale(cr, squash, 1);
      cairo_rotate(cr, spin);
      cairo_new_path(cr);
      RoundedRect(cr, -0.085, -0.028, 0.17, 0.056, 0.028);
      SetSource(cr, Darken(sc, 0.15));
      cairo_fill(cr);
      cairo_new_path(cr);
      // A paler strip over the upper half of the sprinkle, in its own turned frame, makes it look
      // round.
      RoundedRect(cr, -0.07, -0.026, 0.14, 0.026, 0.013);
      SetSource(cr, Lighten(sc, 0.45), 0.8);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  });
  Bevel(cr, ball, 0.05, 0.18, 0.25);
  // The rim goes on after the bevel so that its dark line stays crisp. It is centred on the
  // outline, so half of its 0.045 width lies outside the ball.
  cairo_new_path(cr);
  ball(cr);
  SetSource(cr, Darken(choc, 0.6));
  cairo_set_line_width(cr, 0.045);
  cairo_stroke(cr);
  Gloss(cr, ball, -0.22, -0.4, 0.42, 0.2, -25, 0.6);
  Sparkle(cr, -0.44, -0.4, 0.07, 0.95);
}

// Two cherries on joined stems with a leaf.
void DrawCherries(Canvas& c) {
  cairo_t* cr = c.cr();
  const Rgb red = Hex(0xB0103A);
  struct Berry {
    double x, y, r;
  };
  const Berry berries[2] = {{-0.32, 0.3, 0.36}, {0.3, 0.38, 0.34}};
  // Both circles run the same way round, so under cairo's default winding rule their overlap is
  // filled, not left as a hole, when they are used as one shape.
  const PathFn both = [&](cairo_t* k) {
    for (const Berry& b : berries) {
      cairo_new_sub_path(k);
      cairo_arc(k, b.x, b.y, b.r, 0, 2 * M_PI);
    }
  };
  // Builds the path only. It is called before each of the two strokes, because the first stroke
  // clears it. Both curves end at (0.12, -0.7), where the leaf also starts.
  auto stems = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.3, -0.02);
    cairo_curve_to(cr, -0.26, -0.34, -0.05, -0.58, 0.12, -0.7);
    cairo_move_to(cr, 0.3, 0.08);
    cairo_curve_to(cr, 0.3, -0.24, 0.2, -0.5, 0.12, -0.7);
  };
  PieceShadow(c, both);
  // Stems behind the fruit: dark edge, then the green inside.
  stems();
  SetSource(cr, Hex(0x3B5A1A));
  cairo_set_line_width(cr, 0.085);
  cairo_stroke(cr);
  stems();
  SetSource(cr, Hex(0x7FB83A));
  cairo_set_line_width(cr, 0.045);
  cairo_stroke(cr);
  // The leaf at the joint.
  const PathFn leaf = [](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, 0.12, -0.7);
    cairo_curve_to(k, 0.3, -0.92, 0.62, -0.86, 0.74, -0.66);
    cairo_curve_to(k, 0.54, -0.5, 0.26, -0.52, 0.12, -0.7);
    cairo_close_path(k);
  };
  FillLit(cr, leaf, Hex(0x4CB83F), 0.4, 0.35, 0.3);
  cairo_new_path(cr);
  // The leaf's vein and its outline share one stroke. The leaf path starts a new subpath, so no
  // line joins it to the vein's end.
  cairo_move_to(cr, 0.16, -0.69);
  cairo_curve_to(cr, 0.34, -0.72, 0.52, -0.7, 0.7, -0.66);
  leaf(cr);
  SetSource(cr, Hex(0x245A1C), 0.9);
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  // The centres are about 0.625 apart and the radii add up to 0.70, so the second cherry is
  // painted slightly over the first.
  for (const Berry& b : berries) {
    const PathFn one = [b](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_arc(k, b.x, b.y, b.r, 0, 2 * M_PI);
    };
    cairo_save(cr);
    // FillLit places its gradient around the origin, so the origin is moved to this cherry and the
    // outline given as a circle around zero. The later steps use picture coordinates again, hence
    // the second outline.
    cairo_translate(cr, b.x, b.y);
    const PathFn local = [b](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_arc(k, 0, 0, b.r, 0, 2 * M_PI);
    };
    FillLit(cr, local, red, b.r, 0.45, 0.5);
    cairo_restore(cr);
    Bevel(cr, one, 0.035, 0.25, 0.2);
    cairo_new_path(cr);
    one(cr);
    SetSource(cr, Darken(red, 0.6));
    cairo_set_line_width(cr, 0.04);
    cairo_stroke(cr);
    Gloss(cr, one, b.x - 0.1, b.y - 0.16, 0.17, 0.09, -30, 0.75);
    Sparkle(cr, b.x - 0.19, b.y - 0.15, 0.045, 0.95);
  }
}

// An acorn: a glossy nut under a scaly cap with a short stalk.
void DrawNut(Canvas& c) {
  cairo_t* cr = c.cr();
  // Shrinks everything drawn after it, including the shift on the next line, which becomes 0.0176.
  // Nothing restores the transform, so it stays on the context after the return.
  cairo_scale(cr, 0.88, 0.88);
  cairo_translate(cr, 0, 0.02);
  const Rgb shell = Hex(0xC27A3A), cap = Hex(0x7A4E2A);
  const PathFn nut = [](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, 0, 0.8);
    cairo_curve_to(k, -0.38, 0.74, -0.66, 0.44, -0.64, 0.02);
    cairo_curve_to(k, -0.62, -0.28, -0.36, -0.36, 0, -0.36);
    cairo_curve_to(k, 0.36, -0.36, 0.62, -0.28, 0.64, 0.02);
    cairo_curve_to(k, 0.66, 0.44, 0.38, 0.74, 0, 0.8);
    cairo_close_path(k);
  };
  const PathFn capPath = [](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, -0.74, -0.08);
    cairo_curve_to(k, -0.78, -0.5, -0.42, -0.7, 0, -0.7);
    cairo_curve_to(k, 0.42, -0.7, 0.78, -0.5, 0.74, -0.08);
    cairo_curve_to(k, 0.5, 0.0, -0.5, 0.0, -0.74, -0.08);
    cairo_close_path(k);
  };
  // The cap reaches down over the top of the nut. The two outlines run in the same direction, so
  // the overlap counts as filled in the combined shape.
  const PathFn all = [&](cairo_t* k) {
    nut(k);
    capPath(k);
  };
  PieceShadow(c, all);
  FillLit(cr, nut, shell, 0.75, 0.4, 0.45);
  // Faint stripes of the shell running to the tip.
  Clipped(cr, nut, [&] {
    for (double x : {-0.36, -0.12, 0.12, 0.36}) {
      cairo_new_path(cr);
      // The stripes start spread out under the cap, at x * 1.3, and meet at the nut's tip (0,
      // 0.8).
      cairo_move_to(cr, x * 1.3, -0.1);
      cairo_curve_to(cr, x * 1.25, 0.3, x * 0.6, 0.62, 0, 0.8);
      SetSource(cr, Darken(shell, 0.3), 0.3);
      cairo_set_line_width(cr, 0.035);
      cairo_stroke(cr);
    }
  });
  Bevel(cr, nut, 0.05, 0.25, 0.2);
  cairo_new_path(cr);
  nut(cr);
  SetSource(cr, Darken(shell, 0.6));
  cairo_set_line_width(cr, 0.04);
  cairo_stroke(cr);
  Gloss(cr, nut, -0.26, 0.16, 0.16, 0.26, 20, 0.55);
  // The stalk, then the cap over it.
  cairo_new_path(cr);
  // The stalk's foot at -0.66 lies below the cap's top edge at -0.7, so the cap painted next hides
  // it.
  cairo_move_to(cr, 0.0, -0.66);
  cairo_curve_to(cr, 0.02, -0.78, 0.1, -0.84, 0.16, -0.86);
  SetSource(cr, Darken(cap, 0.5));
  cairo_set_line_width(cr, 0.1);
  cairo_stroke(cr);
  FillLit(cr, capPath, cap, 0.7, 0.35, 0.45);
  Clipped(cr, capPath, [&] {
    // Scales in staggered rows.
    for (int row = 0; row < 4; ++row)
      for (int col = -6; col <= 6; ++col) {
        // Odd rows move by half a column, 0.07. The columns run from -0.84 to 0.84, past the cap's
        // sides at 0.74, and the clip trims the excess.
        const double x = col * 0.14 + (row % 2) * 0.07, y = -0.62 + row * 0.15;
        cairo_new_path(cr);
        // With y pointing down, these angles trace the lower side of the circle, the scale's
        // shaded edge. The second arc catches light at its upper left.
        cairo_arc(cr, x, y, 0.085, 0.15 * M_PI, 0.85 * M_PI);
        SetSource(cr, Darken(cap, 0.45), 0.55);
        cairo_set_line_width(cr, 0.025);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, x - 0.01, y - 0.015, 0.06, 1.1 * M_PI, 1.6 * M_PI);
        SetSource(cr, Lighten(cap, 0.4), 0.35);
        cairo_set_line_width(cr, 0.018);
        cairo_stroke(cr);
      }
  });
  Bevel(cr, capPath, 0.04, 0.22, 0.2);
  cairo_new_path(cr);
  capPath(cr);
  SetSource(cr, Darken(cap, 0.6));
  cairo_set_line_width(cr, 0.04);
  cairo_stroke(cr);
  Gloss(cr, capPath, -0.26, -0.5, 0.26, 0.08, -12, 0.5);
  Sparkle(cr, -0.4, -0.45, 0.05, 0.8);
}

}  // namespace

// Only registers the three draw functions; nothing is drawn here. They are private to this source
// file, so these entries are the way to reach them.
void AddSpecialPieces(Catalogue& out) {
  out.push_back({"bomb", kPieceSize, kPieceSize, DrawBomb});
  out.push_back({"ingredient_1", kPieceSize, kPieceSize, DrawCherries});
  out.push_back({"ingredient_2", kPieceSize, kPieceSize, DrawNut});
}

}  // namespace artgen
