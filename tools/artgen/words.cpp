// Lettered banners: "No more matches" and the praise words shown after a long
// cascade, in DejaVu Sans Bold with an outline and a gradient fill.
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "canvas.h"
#include "sprite.h"

namespace artgen {

namespace {

// The text, size and colours of one banner. The fill runs from top to bottom; lighter tints of top
// also give the first gradient stop and the thin inner line around the letters.
struct Lettering {
  std::string text;
  double size;    // font size in field units
  Rgb top, bottom, outline;
};

// Ink extents of `text` at `size`, in field units.
cairo_text_extents_t Measure(const std::string& text, double size) {
  // Measuring needs a context, but the banner's size has to be known before its canvas exists, so
  // a throwaway 1 by 1 surface stands in. Nothing is drawn on it.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(s);
  UseBoldFont(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return e;
}

// Rounds a size up to whole 1x pixels.
double WholePixels(double units) { return std::ceil(units * kPixelsPerUnit) / kPixelsPerUnit; }

// The text centred on (0, dy), outlined, filled top to bottom, with a gloss
// over its upper half and a soft drop shadow.
void DrawLettering(Canvas& c, const Lettering& l, double dy) {
  cairo_t* cr = c.cr();
  UseBoldFont(cr, l.size);
  const cairo_text_extents_t e = Measure(l.text, l.size);
  // The pen position that centres the ink box on (0, dy); the bearings cancel the offset between
  // pen and ink.
  const double x0 = -e.x_bearing - e.width / 2, y0 = dy - e.y_bearing - e.height / 2;
  const PathFn text = [&](cairo_t* k) {
    // The font is set on whichever context is passed in, because the shadow callback may be given
    // a different one from cr.
    UseBoldFont(k, l.size);
    cairo_move_to(k, x0, y0);
    cairo_text_path(k, l.text.c_str());
  };
  // The outline's visible thickness. Strokes use twice this value because their inner half ends up
  // under the fill: at size 1.0 the stroke is 0.34 wide and 0.17 of it shows.
  const double outline = 0.17 * l.size;
  SoftShadowOf(
      c,
      [&](cairo_t* k) {
        cairo_new_path(k);
        text(k);
        cairo_set_source_rgba(k, 0, 0, 0, 1);
        cairo_set_line_width(k, outline * 2);
        cairo_set_line_join(k, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(k);
        cairo_fill(k);
      },
      0.03 * l.size / 0.5, 0.07 * l.size / 0.5, 0.05 * l.size / 0.5, 0.55);
  // The layers go from widest to narrowest: the dark outline, then a light line showing 0.275 of
  // its thickness, then the gradient fill over the inner halves of both. Any other order would
  // bury the narrower layers.
  cairo_new_path(cr);
  text(cr);
  SetSource(cr, l.outline);
  cairo_set_line_width(cr, outline * 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  text(cr);
  SetSource(cr, Lighten(l.top, 0.7));
  cairo_set_line_width(cr, outline * 0.55);
  cairo_stroke(cr);
  // These are the ink's top and bottom, not the baseline, so the whole gradient falls on the
  // letters.
  const double top = dy - e.height / 2, bottom = dy + e.height / 2;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
  AddStop(g, 0, Lighten(l.top, 0.35));
  AddStop(g, 0.45, l.top);
  AddStop(g, 1, l.bottom);
  cairo_new_path(cr);
  text(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Gloss on the upper half of the letters.
  cairo_save(cr);
  // The glyphs become the clip, and the shape filled next is a large area with a wavy lower edge
  // near the middle of the text. It reaches 1 unit past the text on three sides; x0 is negative,
  // so -x0 is the right-hand side.
  cairo_new_path(cr);
  text(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x0 - 1, top - 1);
  cairo_line_to(cr, -x0 + 1, top - 1);
  cairo_line_to(cr, -x0 + 1, dy - 0.1 * e.height);
  cairo_curve_to(cr, 0.3 * x0, dy + 0.02 * e.height, -0.3 * x0, dy - 0.2 * e.height, x0 - 1, dy - 0.05 * e.height);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
  cairo_fill(cr);
  cairo_restore(cr);
}

void AddPraise(Catalogue& out, const Lettering& l) {
  const cairo_text_extents_t e = Measure(l.text, l.size);
  const double pad = 0.3 * l.size + 0.12;
  std::string name = "praise_";
  // Keeps the letters and lowercases them, so "Great!" becomes "praise_great". Words that differ
  // only in case or punctuation would get the same name. The cast matters because std::isalpha is
  // undefined for negative char values.
  for (char ch : l.text)
    if (std::isalpha(static_cast<unsigned char>(ch))) name += static_cast<char>(std::tolower(ch));
  // The lettering is copied into the lambda, since the argument is a temporary that is gone when
  // the banner is drawn. The twinkles are placed from the canvas corners and so follow the width
  // of the word.
  out.push_back({name, WholePixels(e.width + 2 * pad), WholePixels(e.height + 2 * pad + 0.06),
                 [l](Canvas& c) {
                   DrawLettering(c, l, -0.02);
                   Twinkle(c.cr(), c.width() / 2 - 0.25, -c.height() / 2 + 0.22, 0.16, 0.95);
                   Twinkle(c.cr(), -c.width() / 2 + 0.3, c.height() / 2 - 0.25, 0.11, 0.85);
                 }});
}

// A ribbon with folded tails behind the lettering.
void DrawRibbon(Canvas& c, double halfWidth, double halfHeight) {
  cairo_t* cr = c.cr();
  const Rgb cloth = Hex(0x7B4FD6), fold = Hex(0x4A2A8F), edge = Hex(0x2A1658);
  // Each tail starts 0.3 inside halfWidth, where the front ends, and reaches 0.25 beyond it. The
  // canvas must be at least that much wider than halfWidth on both sides.
  const double tail = 0.5, drop = 0.16;
  for (double side : {-1.0, 1.0}) {
    // Tail: a notched strip tucked behind and a little lower than the front.
    const double inner = side * (halfWidth - tail * 0.6), outer = side * (halfWidth + tail * 0.5);
    const PathFn strip = [=](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_move_to(k, inner, -halfHeight + drop);
      cairo_line_to(k, outer, -halfHeight + drop);
      cairo_line_to(k, outer - side * 0.22, drop);
      cairo_line_to(k, outer, halfHeight + drop);
      cairo_line_to(k, inner, halfHeight + drop);
      cairo_close_path(k);
    };
    SoftShadow(c, strip, 0.02, 0.05, 0.05, 0.45);
    cairo_new_path(cr);
    strip(cr);
    SetSource(cr, Darken(cloth, 0.2));
    cairo_fill_preserve(cr);
    SetSource(cr, edge);
    cairo_set_line_width(cr, 0.04);
    cairo_stroke(cr);
    // The fold where the tail turns under the front.
    const double front = side * (halfWidth - tail * 0.6);
    // A small dark triangle joins the front's lower corner to the tail, which hangs 0.16 lower.
    cairo_new_path(cr);
    cairo_move_to(cr, front, halfHeight);
    cairo_line_to(cr, front + side * tail * 0.35, halfHeight + drop);
    cairo_line_to(cr, front, halfHeight + drop);
    cairo_close_path(cr);
    SetSource(cr, fold);
    cairo_fill(cr);
  }
  // The same inset as the tails' inner edge and the fold. Change all three together, or a gap
  // opens between the front and its tails.
  const double fw = halfWidth - tail * 0.6;
  const PathFn front = [=](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, -fw, -halfHeight);
    // Both long edges bow upwards in the same way, so the height stays constant. Control points
    // raised by 0.12 lift the middle of the curve by three quarters of that, 0.09.
    cairo_curve_to(k, -fw / 3, -halfHeight - 0.12, fw / 3, -halfHeight - 0.12, fw, -halfHeight);
    cairo_line_to(k, fw, halfHeight);
    cairo_curve_to(k, fw / 3, halfHeight - 0.12, -fw / 3, halfHeight - 0.12, -fw, halfHeight);
    cairo_close_path(k);
  };
  SoftShadow(c, front, 0.03, 0.07, 0.06, 0.5);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -halfHeight, 0, halfHeight);
  AddStop(g, 0, Lighten(cloth, 0.3));
  AddStop(g, 0.5, cloth);
  AddStop(g, 1, Darken(cloth, 0.25));
  cairo_new_path(cr);
  front(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Stitching along both edges.
  cairo_save(cr);
  const double dash[] = {0.07, 0.05};
  // The dash pattern is part of the saved state; without the restore the outline below would be
  // dashed too.
  cairo_set_dash(cr, dash, 2, 0);
  for (double side : {-1.0, 1.0}) {
    const double y = side * (halfHeight - 0.08);
    cairo_new_path(cr);
    cairo_move_to(cr, -fw + 0.08, y);
    // The same 0.12 bow as the front's edges keeps the stitches parallel to them, 0.08 inside.
    cairo_curve_to(cr, -fw / 3, y - 0.12, fw / 3, y - 0.12, fw - 0.08, y);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 0.02);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  front(cr);
  SetSource(cr, edge);
  cairo_set_line_width(cr, 0.045);
  cairo_stroke(cr);
}

void AddNoMoreMatches(Catalogue& out) {
  const Lettering l{"No more matches", 0.62, Hex(0xFFF4C2), Hex(0xFFB627), Hex(0x3A1D6E)};
  const cairo_text_extents_t e = Measure(l.text, l.size);
  // The front is 0.3 narrower than halfWidth on each side, so the 0.55 leaves 0.25 of cloth beyond
  // the text at both ends.
  const double halfWidth = e.width / 2 + 0.55, halfHeight = 0.5;
  // The extra 0.3 per side takes in the tails' 0.25 overhang, the 0.16 drop and the shadows.
  const double width = WholePixels(2 * (halfWidth + 0.3)), height = WholePixels(2 * (halfHeight + 0.3));
  out.push_back({"NoMoreMatches", width, height, [l, halfWidth, halfHeight](Canvas& c) {
                   DrawRibbon(c, halfWidth, halfHeight);
                   DrawLettering(c, l, -0.05);
                 }});
}

}  // namespace

void AddWords(Catalogue& out) {
  AddNoMoreMatches(out);
  // The praise words, one banner each; the game picks one at random.
  AddPraise(out, {"Great!", 1.0, Hex(0xFFE45C), Hex(0xFF8A1F), Hex(0x7A2E00)});
  AddPraise(out, {"Super!", 1.0, Hex(0x8FF0FF), Hex(0x2E8BFF), Hex(0x0C2D6B)});
  AddPraise(out, {"Awesome!", 1.0, Hex(0xFFB0E0), Hex(0xE8338F), Hex(0x5E0C3A)});
  AddPraise(out, {"Amazing!", 1.0, Hex(0xC8FF8A), Hex(0x2DB84C), Hex(0x0E4A1F)});
}

}  // namespace artgen
