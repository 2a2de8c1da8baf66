// Obstacles that sit on a cell: the wire cage in front of a piece, the crate,
// the unbreakable steel block and the spreading chocolate.
#include <cmath>
#include <vector>

#include "canvas.h"
#include "sprite.h"

namespace artgen {

namespace {

// Side of every obstacle picture registered below, equal to the spacing between cell centres, so a
// picture drawn at scale 1 covers exactly one cell.
constexpr double kCell = 1.2;
// Obstacles stay inside the board's frame, whose band reaches 0.045 into the
// cells along the edge.
constexpr double kInside = 1.11;

// A cage of steel wires held in a frame; drawn in front of the piece, so it is
// open between the bars.
void DrawWire(Canvas& c) {
  cairo_t* cr = c.cr();
  // The frame is stroked along this square, so half of its 0.11 line falls outside: 1.11 - 0.11 =
  // 1.0, and the outer edge comes back to kInside.
  const double s = kInside - 0.11, r = 0.14;
  const Rgb steel = Hex(0xB8C4D4), dark = Hex(0x3C4657);
  // Adds seven parallel lines to the path, turned 45 degrees one way or the other. Restoring the
  // context undoes the rotation but keeps the path, so the caller strokes them all at once. The
  // lines reach 0.8 from the middle, past the inner square's corners at about 0.66, so their ends
  // never show.
  auto bars = [&](cairo_t* k, int direction) {
    for (int i = -3; i <= 3; ++i) {
      const double o = i * 0.3;
      cairo_save(k);
      cairo_rotate(k, direction * M_PI / 4);
      cairo_move_to(k, o, -0.8);
      cairo_line_to(k, o, 0.8);
      cairo_restore(k);
    }
  };
  auto frame = [&](cairo_t* k) { RoundedRect(k, -s / 2, -s / 2, s, s, r); };
  // Clip for the bars, 0.03 inside the frame's centre line. The frame's stroke reaches 0.055
  // inward and hides the cut ends.
  auto inner = [&](cairo_t* k) { RoundedRect(k, -s / 2 + 0.03, -s / 2 + 0.03, s - 0.06, s - 0.06, r - 0.03); };
  // Strokes whatever path is current and thereby clears it, so callers rebuild the path before
  // each call.
  auto strokeBar = [&](double width, Rgb colour, double alpha) {
    cairo_set_line_width(cr, width);
    SetSource(cr, colour, alpha);
    cairo_stroke(cr);
  };
  // The shadow is cast from strokes rather than from one filled outline, so the gaps between the
  // bars stay open in it too.
  SoftShadowOf(
      c,
      [&](cairo_t* k) {
        cairo_save(k);
        cairo_new_path(k);
        inner(k);
        cairo_clip(k);
        cairo_new_path(k);
        bars(k, 1);
        bars(k, -1);
        cairo_set_source_rgba(k, 0, 0, 0, 1);
        cairo_set_line_width(k, 0.07);
        cairo_stroke(k);
        // The clip has to end before the frame is stroked, or the outer part of the frame would be
        // missing from the shadow.
        cairo_restore(k);
        cairo_new_path(k);
        frame(k);
        cairo_set_line_width(k, 0.1);
        cairo_stroke(k);
      },
      0.03, 0.05, 0.04, 0.45);
  // Two layers of bars; where they cross, the upper one passes over.
  cairo_save(cr);
  cairo_new_path(cr);
  inner(cr);
  cairo_clip(cr);
  // Each direction is finished, dark edge, steel and highlight, before the next begins. Painting
  // all the dark edges first would merge the crossings into a flat lattice.
  for (int direction : {1, -1}) {
    cairo_new_path(cr);
    bars(cr, direction);
    strokeBar(0.07, dark, 1);
    cairo_new_path(cr);
    bars(cr, direction);
    strokeBar(0.045, steel, 1);
    cairo_save(cr);
    // Direction 1 runs from lower left to upper right, so this shift moves its highlight about
    // 0.014 across the bar toward the light. For direction -1 the shift runs along the bar and the
    // highlight stays in the middle.
    cairo_translate(cr, -0.01, -0.01);
    cairo_new_path(cr);
    bars(cr, direction);
    strokeBar(0.014, Hex(0xFFFFFF), 0.8);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  // The frame, lit from the top left.
  cairo_new_path(cr);
  frame(cr);
  strokeBar(0.11, dark, 1);
  cairo_pattern_t* g = cairo_pattern_create_linear(-s / 2, -s / 2, s / 2, s / 2);
  AddStop(g, 0, Hex(0xE6EDF5));
  AddStop(g, 0.5, steel);
  AddStop(g, 1, Hex(0x6C788A));
  cairo_new_path(cr);
  frame(cr);
  cairo_set_source(cr, g);
  // Narrower than the dark stroke beneath, which leaves (0.11 - 0.075) / 2 = 0.0175 of dark edge
  // on either side.
  cairo_set_line_width(cr, 0.075);
  cairo_stroke(cr);
  cairo_pattern_destroy(g);
  // Bolts in the corners.
  for (int corner = 0; corner < 4; ++corner) {
    // The low bit of the index picks left or right and the high bit top or bottom, so 0 is top
    // left, 1 top right, 2 bottom left and 3 bottom right.
    const double x = (corner % 2 ? 1 : -1) * (s / 2 - 0.01), y = (corner / 2 ? 1 : -1) * (s / 2 - 0.01);
    const PathFn bolt = [x, y](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_arc(k, x, y, 0.065, 0, 2 * M_PI);
    };
    cairo_save(cr);
    cairo_translate(cr, x, y);
    FillLit(cr, [](cairo_t* k) { cairo_arc(k, 0, 0, 0.065, 0, 2 * M_PI); }, Hex(0x9AA6B6), 0.065, 0.6, 0.5);
    cairo_restore(cr);
    cairo_new_path(cr);
    bolt(cr);
    strokeBar(0.02, dark, 1);
  }
}

// A wooden crate: a frame, three planks and a diagonal brace, nailed together.
void DrawCrate(Canvas& c) {
  cairo_t* cr = c.cr();
  const double s = kInside;
  const Rgb plank = Hex(0xD08C45), frameWood = Hex(0xA8652C), dark = Hex(0x5A3416);
  const PathFn outer = [s](cairo_t* k) { RoundedRect(k, -s / 2, -s / 2, s, s, 0.1); };
  SoftShadow(c, outer, 0.02, 0.04, 0.04, 0.4);
  FillLit(cr, outer, frameWood, 0.8, 0.3, 0.35);
  // Half side of the planked opening: 0.555 - 0.15 = 0.405, which leaves a frame 0.15 wide.
  const double in = s / 2 - 0.15;
  // Planks with grain.
  for (int i = 0; i < 3; ++i) {
    // Each plank is 0.81 / 3 = 0.27 high, with tops at -0.405, -0.135 and 0.135.
    const double h = 2 * in / 3, y = -in + i * h;
    const PathFn board = [=](cairo_t* k) { cairo_rectangle(k, -in, y + 0.008, 2 * in, h - 0.016); };
    cairo_new_path(cr);
    board(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(g, 0, Lighten(plank, 0.15));
    AddStop(g, 1, Darken(plank, 0.12));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A fresh Dice per plank, built from 31, 32 or 33, so one plank's grain does not depend on how
    // many draws the plank before it made.
    Dice dice(31 + i);
    cairo_save(cr);
    cairo_new_path(cr);
    board(cr);
    cairo_clip(cr);
    for (int line = 0; line < 4; ++line) {
      // Lines start at 20, 40, 60 and 80 percent of the plank's height, each nudged a little. The
      // clip to the board trims a line that wanders past the edge.
      const double gy = y + h * (0.2 + 0.2 * line) + dice.Uniform(-0.02, 0.02);
      cairo_new_path(cr);
      cairo_move_to(cr, -in, gy);
      cairo_curve_to(cr, -0.15, gy + dice.Uniform(-0.04, 0.04), 0.15, gy + dice.Uniform(-0.04, 0.04), in, gy);
      SetSource(cr, Darken(plank, 0.3), 0.35);
      cairo_set_line_width(cr, 0.012);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -in, y + h - 0.008);
    cairo_line_to(cr, in, y + h - 0.008);
    SetSource(cr, dark, 0.7);
    cairo_set_line_width(cr, 0.02);
    cairo_stroke(cr);
  }
  // The brace from bottom left to top right.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, -in, -in, 2 * in, 2 * in);
  // The brace runs corner to corner and is wider than the corner point, so its ends would spill
  // onto the frame without this clip.
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, -in, in);
  cairo_line_to(cr, in, -in);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  SetSource(cr, dark, 0.9);
  cairo_set_line_width(cr, 0.2);
  cairo_stroke(cr);
  cairo_move_to(cr, -in, in);
  cairo_line_to(cr, in, -in);
  SetSource(cr, frameWood);
  cairo_set_line_width(cr, 0.16);
  cairo_stroke(cr);
  // Moved up and left by 0.04 each way, which is about 0.057 square across the brace. That keeps
  // the highlight on the wood, whose half width is 0.08.
  cairo_move_to(cr, -in - 0.04, in - 0.04);
  cairo_line_to(cr, in - 0.04, -in - 0.04);
  cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.35);
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  // Stroked after the clip is lifted, so the line keeps its full width and covers the cut ends of
  // the brace.
  cairo_rectangle(cr, -in, -in, 2 * in, 2 * in);
  SetSource(cr, dark, 0.9);
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
  Bevel(cr, outer, 0.04, 0.35, 0.25);
  cairo_new_path(cr);
  outer(cr);
  SetSource(cr, dark);
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  // Nails.
  for (int corner = 0; corner < 4; ++corner) {
    // 0.555 - 0.075 = 0.48 is the middle of the frame's 0.15 width. Change it together with the
    // inset that sets the opening.
    const double x = (corner % 2 ? 1 : -1) * (s / 2 - 0.075), y = (corner / 2 ? 1 : -1) * (s / 2 - 0.075);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 0.032, 0, 2 * M_PI);
    SetSource(cr, Hex(0x4A4F58));
    cairo_fill(cr);
    Sparkle(cr, x - 0.01, y - 0.01, 0.016, 0.8);
  }
}

// Riveted steel with a tread pattern: plainly nothing breaks this.
void DrawSteel(Canvas& c) {
  cairo_t* cr = c.cr();
  const double s = kInside;
  const Rgb steel = Hex(0x7D8898), dark = Hex(0x2B313B);
  const PathFn outer = [s](cairo_t* k) { RoundedRect(k, -s / 2, -s / 2, s, s, 0.1); };
  SoftShadow(c, outer, 0.02, 0.04, 0.04, 0.45);
  cairo_pattern_t* g = cairo_pattern_create_linear(-s / 2, -s / 2, s / 2, s / 2);
  AddStop(g, 0, Hex(0xC9D1DC));
  AddStop(g, 0.45, steel);
  AddStop(g, 1, Hex(0x4B5463));
  cairo_new_path(cr);
  outer(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A sunken plate with raised treads.
  const double p = s / 2 - 0.17;
  const PathFn plate = [p](cairo_t* k) { RoundedRect(k, -p, -p, 2 * p, 2 * p, 0.05); };
  cairo_new_path(cr);
  plate(cr);
  cairo_pattern_t* pg = cairo_pattern_create_linear(-p, -p, p, p);
  AddStop(pg, 0, Hex(0x5E6878));
  AddStop(pg, 1, Hex(0x8C97A7));
  cairo_set_source(cr, pg);
  cairo_fill(cr);
  cairo_pattern_destroy(pg);
  cairo_save(cr);
  cairo_new_path(cr);
  plate(cr);
  cairo_clip(cr);
  for (int row = -4; row <= 4; ++row)
    for (int col = -4; col <= 4; ++col) {
      // Odd rows move half a step sideways and tilt the other way, so row 1, column 0 lands at
      // (0.08, 0.12). The test also holds for negative rows, since -1 % 2 is -1 and not zero. The
      // grid runs past the plate and the clip cuts it off.
      const double x = col * 0.16 + (row % 2 ? 0.08 : 0), y = row * 0.12;
      const double tilt = (row % 2 ? 1 : -1) * M_PI / 4;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, tilt);
      cairo_new_path(cr);
      RoundedRect(cr, -0.06, -0.018, 0.12, 0.036, 0.018);
      SetSource(cr, dark, 0.55);
      cairo_fill(cr);
      cairo_new_path(cr);
      // The light bar sits slightly higher than the dark one in the tread's own turned axes,
      // leaving a dark strip along one long side that makes it look raised.
      RoundedRect(cr, -0.062, -0.026, 0.12, 0.03, 0.015);
      SetSource(cr, Hex(0xDDE4EC), 0.7);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  cairo_restore(cr);
  Bevel(cr, plate, -0.03, 0.3, 0.35);
  cairo_new_path(cr);
  plate(cr);
  SetSource(cr, dark, 0.8);
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  Bevel(cr, outer, 0.045, 0.5, 0.35);
  cairo_new_path(cr);
  outer(cr);
  SetSource(cr, dark);
  cairo_set_line_width(cr, 0.035);
  cairo_stroke(cr);
  // Big domed rivets.
  for (int corner = 0; corner < 4; ++corner) {
    // 0.47 lies midway between the plate's edge at 0.385 and the block's edge at 0.555.
    const double x = (corner % 2 ? 1 : -1) * (s / 2 - 0.085), y = (corner / 2 ? 1 : -1) * (s / 2 - 0.085);
    SoftShadow(c, [x, y](cairo_t* k) { cairo_arc(k, x, y, 0.05, 0, 2 * M_PI); }, 0.012, 0.02, 0.015, 0.6);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    FillLit(cr, [](cairo_t* k) { cairo_arc(k, 0, 0, 0.05, 0, 2 * M_PI); }, Hex(0xA9B3C0), 0.05, 0.7, 0.5);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 0.05, 0, 2 * M_PI);
    SetSource(cr, dark);
    cairo_set_line_width(cr, 0.015);
    cairo_stroke(cr);
  }
}

// A lumpy, glossy chocolate mass that fills the cell and looks like it grows:
// a melted dome with a swirl on top and bubbles along its rim.
void DrawChocolate(Canvas& c) {
  cairo_t* cr = c.cr();
  const Rgb choc = Hex(0x4E260F), top = Hex(0x74391A);
  // Builds a closed outline of 120 points. The returned function copies the parameters, since they
  // are gone by the time it runs. Different phases give body and dome lumps that do not line up.
  auto blob = [](double scale, double dx, double dy, double phase) {
    return [=](cairo_t* k) {
      const int n = 120;
      cairo_new_sub_path(k);
      for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        // Pushed out toward the corners so it fills the square cell.
        const double corner = 0.06 * std::pow(std::abs(std::sin(2 * a)), 2.0);
        // The ripples use whole multiples of the angle, so the outline meets itself without a
        // step. At scale 1 the radius cannot exceed 0.465 + 0.06 + 0.02 + 0.012 = 0.557, inside
        // the cell's half width of 0.6.
        const double rr =
            scale * (0.465 + corner + 0.02 * std::sin(7 * a + phase) + 0.012 * std::sin(11 * a + 2 * phase));
        const double x = dx + rr * std::cos(a), y = dy + rr * std::sin(a);
        if (i == 0)
          cairo_move_to(k, x, y);
        else
          cairo_line_to(k, x, y);
      }
      cairo_close_path(k);
    };
  };
  const PathFn body = blob(1.0, 0, 0, 0.3);
  // Smaller and shifted up and left, so more of the dark rim shows at the lower right.
  const PathFn dome = blob(0.8, -0.025, -0.04, 1.9);
  SoftShadow(c, body, 0.02, 0.05, 0.05, 0.5);
  FillLit(cr, body, choc, 0.7, 0.2, 0.55);
  Bevel(cr, body, 0.04, 0.2, 0.35);
  // The melted top, lighter and glossier than the rim under it.
  SoftShadow(c, dome, 0.015, 0.035, 0.035, 0.45);
  FillLit(cr, dome, top, 0.55, 0.3, 0.35);
  cairo_save(cr);
  cairo_new_path(cr);
  dome(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, -0.22, 0.02);
  cairo_curve_to(cr, -0.22, -0.24, 0.2, -0.28, 0.22, -0.04);
  cairo_curve_to(cr, 0.24, 0.16, 0.0, 0.22, -0.06, 0.06);
  cairo_curve_to(cr, -0.1, -0.04, 0.06, -0.12, 0.08, -0.02);
  SetSource(cr, Darken(top, 0.45), 0.75);
  cairo_set_line_width(cr, 0.065);
  // The path is kept so that a thinner, lighter line can follow the same swirl.
  cairo_stroke_preserve(cr);
  cairo_translate(cr, -0.012, -0.015);
  SetSource(cr, Lighten(top, 0.35), 0.7);
  cairo_set_line_width(cr, 0.022);
  cairo_stroke(cr);
  cairo_restore(cr);
  Bevel(cr, dome, 0.03, 0.3, 0.2);
  // Bubbles in the rim.
  const Point bubbles[] = {{-0.43, -0.36}, {0.42, 0.34}, {0.4, -0.38}, {-0.38, 0.4}, {0.04, 0.46}, {0.47, 0.0}};
  const double radii[] = {0.045, 0.04, 0.03, 0.035, 0.025, 0.025};
  for (int i = 0; i < 6; ++i) {
    // Pulls the points in to sit within the body: (0.47, 0) becomes about (0.404, 0), where the
    // edge is near 0.478.
    const Point b{bubbles[i].x * 0.86, bubbles[i].y * 0.86};
    cairo_new_path(cr);
    cairo_arc(cr, b.x, b.y, radii[i], 0, 2 * M_PI);
    SetSource(cr, Darken(choc, 0.45), 0.8);
    cairo_fill(cr);
    cairo_new_path(cr);
    // With y pointing down, these angles cover the lower side of the bubble.
    cairo_arc(cr, b.x, b.y, radii[i], 0.1 * M_PI, 0.9 * M_PI);
    SetSource(cr, Lighten(choc, 0.5), 0.6);
    cairo_set_line_width(cr, 0.012);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  body(cr);
  SetSource(cr, Darken(choc, 0.65));
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  Gloss(cr, dome, -0.16, -0.28, 0.26, 0.1, -28, 0.7);
  // Wet reflections along the dome's lit edge.
  cairo_new_path(cr);
  // Centred on the dome's own offset, so move both together. The angles sweep the upper left.
  cairo_arc(cr, -0.025, -0.04, 0.3, 1.05 * M_PI, 1.4 * M_PI);
  cairo_set_source_rgba(cr, 1, 0.92, 0.85, 0.55);
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
  Sparkle(cr, -0.3, -0.26, 0.035, 0.9);
  Sparkle(cr, 0.24, 0.26, 0.02, 0.5);
}

}  // namespace

// The names are lookup keys: the preview asks for these four and fails if one is absent.
void AddObstacles(Catalogue& out) {
  out.push_back({"wire", kCell, kCell, DrawWire});
  out.push_back({"solid", kCell, kCell, DrawCrate});
  out.push_back({"undestroyable", kCell, kCell, DrawSteel});
  out.push_back({"thriving", kCell, kCell, DrawChocolate});
}

}  // namespace artgen
