// The first level's tutorial (the dimming overlay, the pointing hand, its
// caption) and the help pages the information button opens.
#include <cairo.h>

#include <cmath>
#include <string>

#include "canvas.h"
#include "piece_style.h"
#include "shapes.h"
#include "sprite.h"

namespace artgen {

namespace {

const Rgb kInk = Hex(0x1B1640);
const Rgb kCream = Hex(0xFFF6E0);

// One plain opaque square: the game tints it to a see-through dark.
void DrawDim(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, -c.width() / 2, -c.height() / 2, c.width(), c.height());
  SetSource(cr, {0, 0, 0});
  cairo_fill(cr);
}

// A white-gloved hand pointing up and to the left; the fingertip is at the
// picture's top-left area, half a unit left of and one unit above its centre.
void DrawHand(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, -0.5, -1.0);  // the fingertip
  cairo_rotate(cr, -0.45);
  const PathFn glove = [](cairo_t* k) {
    cairo_new_path(k);
    RoundedRect(k, -0.12, -0.02, 0.24, 0.75, 0.12);           // the pointing finger
    RoundedRect(k, -0.2, 0.45, 0.62, 0.75, 0.22);             // the palm and folded fingers
    RoundedRect(k, -0.34, 0.62, 0.24, 0.42, 0.12);            // the thumb
  };
  SoftShadow(c, glove, 0.05, 0.07, 0.06, 0.45);
  // The outline first, then the white over it, so only the glove's outer edge stays inked.
  glove(cr);
  SetSource(cr, kInk);
  cairo_set_line_width(cr, 0.09);
  cairo_stroke(cr);
  glove(cr);
  SetSource(cr, {1, 1, 1});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, -0.24, 1.12, 0.7, 0.16);  // the cuff
  SetSource(cr, Hex(0xFFC23A));
  cairo_fill(cr);
  cairo_restore(cr);
}

void CentredText(cairo_t* cr, const std::string& text, double y, double size, Rgb colour) {
  UseBoldFont(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, -e.width / 2 - e.x_bearing, y);
  cairo_text_path(cr, text.c_str());
  SetSource(cr, kInk);
  cairo_set_line_width(cr, size * 0.16);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  SetSource(cr, colour);
  cairo_fill(cr);
}

void DrawCaption(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width() - 0.1, h = c.height() - 0.1;
  const PathFn plate = [=](cairo_t* k) { RoundedRect(k, -w / 2, -h / 2, w, h, h / 2); };
  SoftShadow(c, plate, 0, 0.04, 0.05, 0.5);
  cairo_new_path(cr);
  plate(cr);
  SetSource(cr, Hex(0x2E2A78), 0.92);
  cairo_fill(cr);
  CentredText(cr, "Swap to line up three!", 0.14, 0.4, kCream);
}

// A small piece of `colour` centred on (x, y), at `scale` of a board piece.
void PieceAt(Canvas& c, double x, double y, int colour, double scale) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  const PieceShape shape = ShapeOf(colour);
  PieceBody(c, shape, PieceColor(colour));
  PieceShine(c, shape);
  cairo_restore(cr);
}

struct Page {
  const char* line1;
  const char* line2;
  int row[5];  // colours of the pieces shown; -1 leaves a place empty
  int moved;   // the piece the arrow lifts
};

const Page kPages[] = {
    {"Swap two neighbours", "to line up three of a kind", {0, 0, 3, 0, -1}, 2},
    {"Line up four:", "you get a striped piece", {1, 1, 4, 1, 1}, 2},
    {"Line up five:", "you get a colour bomb", {2, 2, 2, 5, 2}, 3},
};

void DrawPage(Canvas& c, const Page& page) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_new_path(cr);
  RoundedRect(cr, -w / 2 + 0.05, -h / 2 + 0.05, w - 0.1, h - 0.1, 0.25);
  SetSource(cr, Hex(0x4A42A8));
  cairo_fill(cr);
  const double step = 0.78;
  for (int i = 0; i < 5; ++i) {
    const double x = (i - 2) * step, y = -0.45;
    cairo_new_path(cr);
    RoundedRect(cr, x - 0.36, y - 0.36, 0.72, 0.72, 0.1);
    SetSource(cr, {1, 1, 1}, (i % 2) ? 0.16 : 0.24);
    cairo_fill(cr);
    if (page.row[i] >= 0) PieceAt(c, x, i == page.moved ? y - 0.12 : y, page.row[i], 0.36);
  }
  // The swap: a curved arrow over the moved piece and its left neighbour.
  const double ax = (page.moved - 2) * step;
  cairo_new_path(cr);
  cairo_arc(cr, ax - step / 2, -0.95, step / 2, M_PI + 0.3, 2 * M_PI - 0.3);
  SetSource(cr, Hex(0xFFC23A));
  cairo_set_line_width(cr, 0.07);
  cairo_stroke(cr);
  CentredText(cr, page.line1, 0.55, 0.3, kCream);
  CentredText(cr, page.line2, 1.0, 0.26, kCream);
}

}  // namespace

void AddTutorial(Catalogue& out) {
  out.push_back({"tutorial_dim", 1.0, 1.0, DrawDim});
  out.push_back({"tutorial_hand", 2.0, 3.0, DrawHand});
  out.push_back({"tutorial_caption", 5.6, 0.8, DrawCaption});
  for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i)
    out.push_back({"help_" + std::to_string(i + 1), 4.4, 3.0, [i](Canvas& c) { DrawPage(c, kPages[i]); }});
}

}  // namespace artgen
