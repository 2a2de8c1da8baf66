// The pop-up windows' kit: panels, the title ribbon, buttons, stars, the
// economy icons (gem, heart, coin, price tag), the sound and music switches
// and the booster icons. Deep indigo panels with a warm gold frame, in the
// same top-left light as the pieces.
#include <cairo.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "canvas.h"
#include "piece_style.h"
#include "shapes.h"
#include "sprite.h"

namespace artgen {

namespace {

const Rgb kGold = Hex(0xFFC23A);
const Rgb kGoldDark = Hex(0x9A5A0C);
const Rgb kIndigo = Hex(0x2E2A78);
const Rgb kInk = Hex(0x1B1640);

// A rounded box lit from the top: gradient body, bevel, dark rim.
void LitBox(Canvas& c, const PathFn& path, double top, double bottom, Rgb base, double rim, Rgb rimColour) {
  // The caller passes top and bottom because a path function cannot report its own extent; they
  // set the gradient's range and don't move the shape. A wrong pair shifts the light without any
  // other sign.
  cairo_t* cr = c.cr();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
  AddStop(g, 0, Lighten(base, 0.35));
  AddStop(g, 0.5, base);
  AddStop(g, 1, Darken(base, 0.25));
  // Filling consumes the current path, so the shape is traced again for the rim below. The same
  // pairing of cairo_new_path and a path call recurs throughout the kit.
  cairo_new_path(cr);
  path(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // cairo_set_source holds its own reference, so the pattern can be released as soon as the fill
  // is done.
  cairo_pattern_destroy(g);
  Bevel(cr, path, rim * 1.5, 0.45, 0.25);
  cairo_new_path(cr);
  path(cr);
  // The rim goes on last to cover the bevel's outer edge. A stroke is centred on the path, so half
  // of it falls outside: a rim of 0.03 adds 0.015 to the box on each side, which callers must
  // leave free.
  SetSource(cr, rimColour);
  cairo_set_line_width(cr, rim);
  cairo_stroke(cr);
}

// The window body: a gold frame around an indigo inset, with a soft shadow.
void DrawPanel(Canvas& c) {
  cairo_t* cr = c.cr();
  // The origin is the middle of the canvas. A 5.4 by 7.4 panel gives a frame of 5.1 by 7.1, raised
  // by 0.04, which leaves 0.15 free at each side, 0.11 above and 0.19 below, where the shadow
  // needs the most room.
  const double w = c.width() - 0.3, h = c.height() - 0.3, r = 0.38;
  const double x = -w / 2, y = -h / 2 - 0.04;
  const PathFn outer = [=](cairo_t* k) { RoundedRect(k, x, y, w, h, r); };
  SoftShadow(c, outer, 0.0, 0.06, 0.07, 0.55);
  LitBox(c, outer, y, y + h, kGold, 0.03, kGoldDark);
  const double m = 0.13;
  // The inset sits 0.13 inside the frame on each side. Its corner radius shrinks with the margin,
  // to 0.38 - 0.13 * 0.7 = 0.289, so the gold band keeps a similar thickness round the corners.
  const PathFn inner = [=](cairo_t* k) { RoundedRect(k, x + m, y + m, w - 2 * m, h - 2 * m, r - m * 0.7); };
  // The gradient runs over the full frame height, not the inset's, so the inset starts slightly
  // past the first stop.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(g, 0, Hex(0x4A42A8));
  AddStop(g, 0.35, kIndigo);
  AddStop(g, 1, Hex(0x201C5A));
  cairo_new_path(cr);
  inner(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // An inner shade along the top edge, so the inset reads as sunk into the frame.
  Bevel(cr, inner, 0.06, 0.0, 0.0);
  // The clip confines cairo_paint to the inset, and the restore must come before the outline
  // below, or the outer half of that stroke would be cut away. The shade fades from 0.55 to
  // nothing over 0.25 units; past its last stop it stays transparent, so the rest of the inset is
  // untouched.
  cairo_save(cr);
  cairo_new_path(cr);
  inner(cr);
  cairo_clip(cr);
  cairo_pattern_t* s = cairo_pattern_create_linear(0, y + m, 0, y + m + 0.25);
  AddStop(s, 0, kInk, 0.55);
  AddStop(s, 1, kInk, 0.0);
  cairo_set_source(cr, s);
  cairo_paint(cr);
  cairo_pattern_destroy(s);
  cairo_restore(cr);
  cairo_new_path(cr);
  inner(cr);
  SetSource(cr, kInk);
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
}

// A lighter inset row for one offer or one line of a window.
void DrawRow(Canvas& c) {
  cairo_t* cr = c.cr();
  // There is no shadow here, so a margin of 0.04 on each side is enough: the 0.025 outline reaches
  // only 0.0125 past the box.
  const double w = c.width() - 0.08, h = c.height() - 0.08;
  const PathFn box = [=](cairo_t* k) { RoundedRect(k, -w / 2, -h / 2, w, h, 0.22); };
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -h / 2, 0, h / 2);
  // Dark at the top and lighter below, the reverse of LitBox, makes the row look recessed instead
  // of raised. The alpha of 0.85 lets some of what lies behind show through.
  AddStop(g, 0, Hex(0x191552), 0.85);
  AddStop(g, 1, Hex(0x3C3594), 0.85);
  cairo_new_path(cr);
  box(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_new_path(cr);
  box(cr);
  SetSource(cr, Hex(0x6F66D8), 0.8);
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
}

// The title ribbon: a raspberry band with folded tails.
void DrawRibbon(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  const Rgb band = Hex(0xE0457B), fold = Hex(0x8E1F48);
  // On the 4.8 by 1.1 canvas the band is 3.8 wide and 0.726 high. The tails are 85 percent of that
  // height and start 0.16 below the band's top, so they hang slightly beneath it.
  const double bw = w - 1.0, bh = h * 0.66, by = -bh / 2 - 0.04;
  const double th = bh * 0.85, ty = by + 0.16;
  // Both tails are drawn before the band, which then hides their inner ends: each tail starts 0.25
  // inside the band's edge. Multiplying x by side mirrors the shape, including the notch, which is
  // cut 0.2 back towards the centre.
  for (int side : {-1, 1}) {
    const double x0 = side * (bw / 2 - 0.25), x1 = side * (w / 2 - 0.02);
    const PathFn tail = [=](cairo_t* k) {
      cairo_move_to(k, x0, ty);
      cairo_line_to(k, x1, ty);
      cairo_line_to(k, x1 - side * 0.2, ty + th / 2);
      cairo_line_to(k, x1, ty + th);
      cairo_line_to(k, x0, ty + th);
      cairo_close_path(k);
    };
    SoftShadow(c, tail, 0, 0.03, 0.03, 0.4);
    LitBox(c, tail, ty, ty + th, Darken(band, 0.15), 0.022, fold);
  }
  const PathFn body = [=](cairo_t* k) { RoundedRect(k, -bw / 2, by, bw, bh, 0.08); };
  SoftShadow(c, body, 0, 0.05, 0.04, 0.5);
  LitBox(c, body, by, by + bh, band, 0.025, fold);
  Gloss(cr, body, 0, by + bh * 0.25, bw * 0.45, bh * 0.18, 0, 0.35);
}

// A wide pill button in `base`; the caption is a label drawn by the game.
void DrawWideButton(Canvas& c, Rgb base) {
  cairo_t* cr = c.cr();
  // For a 2.8 by 1.0 button the pill is 2.64 by 0.82 and its bottom lies at 0.38. The lip, 0.07
  // lower, ends at 0.45, still inside the canvas edge at 0.5. A corner radius of h / 2 turns both
  // ends into half circles.
  const double w = c.width() - 0.16, h = c.height() - 0.18, y = -h / 2 - 0.03;
  const PathFn pill = [=](cairo_t* k) { RoundedRect(k, -w / 2, y, w, h, h / 2); };
  SoftShadow(c, pill, 0, 0.05, 0.04, 0.5);
  // The darker lip under the button reads as its thickness.
  const PathFn lip = [=](cairo_t* k) { RoundedRect(k, -w / 2, y + 0.07, w, h, h / 2); };
  // The lip has the pill's full size and must be filled first; the pill then covers all but the
  // strip that sticks out below.
  cairo_new_path(cr);
  lip(cr);
  SetSource(cr, Darken(base, 0.45));
  cairo_fill(cr);
  LitBox(c, pill, y, y + h, base, 0.025, Darken(base, 0.55));
  Gloss(cr, pill, 0, y + h * 0.27, w * 0.42, h * 0.16, 0, 0.45);
}

// The common face of the coin, the close button, the round buttons and the booster icons. Its
// centre is 0.02 above the canvas middle, which leaves more room for the shadow underneath, so
// marks meant to sit dead centre have to use the same -0.02.
void Disc(Canvas& c, double r, Rgb base, Rgb rim) {
  cairo_t* cr = c.cr();
  const PathFn disc = [=](cairo_t* k) {
    // Starting a new sub-path keeps cairo_arc from joining the circle to a point left over from
    // earlier drawing.
    cairo_new_sub_path(k);
    cairo_arc(k, 0, -0.02, r, 0, 2 * M_PI);
  };
  SoftShadow(c, disc, 0, 0.04, 0.035, 0.5);
  cairo_save(cr);
  // FillLit is given a circle around the origin and the translation moves it up, while the other
  // steps use the disc path with the offset built in. The two values of 0.02 must agree, or the
  // fill slips out from under its rim.
  cairo_translate(cr, 0, -0.02);
  FillLit(cr, [r](cairo_t* k) { cairo_arc(k, 0, 0, r, 0, 2 * M_PI); }, base, r, 0.45, 0.35);
  cairo_restore(cr);
  Bevel(cr, disc, 0.05, 0.4, 0.25);
  cairo_new_path(cr);
  disc(cr);
  SetSource(cr, rim);
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  Gloss(cr, disc, -r * 0.2, -r * 0.5, r * 0.55, r * 0.28, -15, 0.45);
}

// The close button: a red disc with a white cross.
void DrawClose(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.08;
  Disc(c, r, Hex(0xE8403A), Hex(0x6E1410));
  // With a 0.9 canvas r is 0.37 and the arms reach about 0.155 from the centre. The extra -0.02 in
  // each y follows the disc's raised centre.
  const double a = r * 0.42;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Two passes over the same cross: the wide dark one first, then the narrower white one. What
  // remains visible of the first is an edge of 0.06 * r, about 0.022, on each side of the white.
  for (double lw : {r * 0.34, r * 0.22}) {
    cairo_new_path(cr);
    cairo_move_to(cr, -a, -a - 0.02);
    cairo_line_to(cr, a, a - 0.02);
    cairo_move_to(cr, a, -a - 0.02);
    cairo_line_to(cr, -a, a - 0.02);
    // Tells the passes apart by width: 0.34 * r is above the threshold and 0.22 * r below it. Keep
    // the threshold between the two if they change.
    if (lw > r * 0.3)
      SetSource(cr, Hex(0x6E1410));
    else
      SetSource(cr, {1, 1, 1});
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
  }
}

// A five-pointed star path of outer radius r.
void StarPath(cairo_t* cr, double r, double dy) {
  std::vector<Point> pts;
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart, start straight up because y grows downwards. Even ones lie on
    // the outer radius and odd ones at 0.48 of it; for r = 0.55 the inner corners are 0.264 from
    // the centre.
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.48 : r;
    pts.push_back({rr * std::cos(a), dy + rr * std::sin(a)});
  }
  RoundedPolygon(cr, pts, r * 0.09);
}

// Both states use the same outline, so a full star covers an empty one exactly when they are
// swapped. The empty one is a flat socket and returns early, before the shadow, glow and shine.
void DrawStar(Canvas& c, bool full) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.1;
  // The star's points reach r above its centre but only about 0.81 * r below it, so the centre is
  // lowered by 0.03 to make up for part of the difference.
  const PathFn star = [=](cairo_t* k) { StarPath(k, r, 0.03); };
  if (!full) {
    cairo_new_path(cr);
    star(cr);
    SetSource(cr, kInk, 0.75);
    cairo_fill_preserve(cr);
    SetSource(cr, Hex(0x6F66D8));
    cairo_set_line_width(cr, 0.035);
    cairo_stroke(cr);
    return;
  }
  SoftShadow(c, star, 0, 0.04, 0.04, 0.5);
  Glow(c, star, 0.08, Hex(0xFFF2A0), 0.5);
  cairo_save(cr);
  FillLit(cr, star, Hex(0xFFCF2E), r, 0.5, 0.35);
  cairo_restore(cr);
  Bevel(cr, star, 0.05, 0.5, 0.3);
  cairo_new_path(cr);
  star(cr);
  SetSource(cr, kGoldDark);
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  Gloss(cr, star, -r * 0.15, -r * 0.3, r * 0.4, r * 0.18, -20, 0.55);
}

// A piece-like shape (heart, diamond …) as an icon of `width` units.
void DrawShapeIcon(Canvas& c, int colour) {
  // The colour index picks both the outline and the body colour, so the icon matches the piece
  // with that index. Dividing the width by kPieceSize turns the canvas size into a scale relative
  // to a normal piece.
  const PieceShape shape = ShapeOf(colour, c.width() / kPieceSize);
  PieceShadow(c, shape.outline);
  PieceBody(c, shape, PieceColor(colour));
  PieceShine(c, shape);
}

// A gold coin with a raised rim and a star stamped in the middle.
void DrawCoin(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.1;
  Disc(c, r, Hex(0xFFC23A), kGoldDark);
  cairo_new_path(cr);
  // The ring and the star repeat the disc's -0.02 offset to stay concentric with it. On a 1.0
  // canvas r is 0.4, the ring lies at 0.296 and the star's points at 0.18.
  cairo_arc(cr, 0, -0.02, r * 0.74, 0, 2 * M_PI);
  SetSource(cr, kGoldDark, 0.6);
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  cairo_new_path(cr);
  StarPath(cr, r * 0.45, -0.02);
  SetSource(cr, Hex(0xFFE58A));
  cairo_fill_preserve(cr);
  SetSource(cr, kGoldDark);
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
}

// The price tag behind a price label: a dark plate with a coin end.
void DrawPriceTag(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width() - 0.1, h = c.height() - 0.12;
  const PathFn plate = [=](cairo_t* k) { RoundedRect(k, -w / 2, -h / 2, w, h, h / 2); };
  SoftShadow(c, plate, 0, 0.03, 0.03, 0.4);
  cairo_new_path(cr);
  plate(cr);
  SetSource(cr, kInk, 0.85);
  // The preserved path lets the gold outline reuse the plate without tracing it again.
  cairo_fill_preserve(cr);
  SetSource(cr, kGold);
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
}

// A round blue button face, the base of the icon buttons.
void DrawRoundButton(Canvas& c) { Disc(c, c.width() / 2 - 0.1, Hex(0x3A8DEB), Hex(0x0E3A78)); }

// A loudspeaker (effects) on a round button.
void DrawSound(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.1;
  Disc(c, r, Hex(0x3A8DEB), Hex(0x0E3A78));
  // The mark's coordinates are written for a disc of radius 0.4 and scaled by s. On a 1.2 canvas r
  // is 0.5 and s is 1.25, so 0.26 becomes 0.325. DrawMusic and DrawVideo use the same convention.
  const double s = r / 0.4;
  cairo_new_path(cr);
  // The outline runs clockwise from the top left of the small box at the back, out along the cone
  // and home again. Its heights are symmetric about -0.02, the centre of the disc.
  cairo_move_to(cr, -0.26 * s, -0.1 * s);
  cairo_line_to(cr, -0.14 * s, -0.1 * s);
  cairo_line_to(cr, 0.02 * s, -0.24 * s);
  cairo_line_to(cr, 0.02 * s, 0.2 * s);
  cairo_line_to(cr, -0.14 * s, 0.06 * s);
  cairo_line_to(cr, -0.26 * s, 0.06 * s);
  cairo_close_path(cr);
  SetSource(cr, {1, 1, 1});
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 0.04 * s);
  // The sound waves are quarter arcs opening to the right, centred on the mouth of the cone and
  // stroked in the white left from the fill.
  for (double rr : {0.12, 0.22}) {
    cairo_new_path(cr);
    cairo_arc(cr, 0.02 * s, -0.02 * s, rr * s, -M_PI / 4, M_PI / 4);
    cairo_stroke(cr);
  }
}

// Two joined quavers (music) on a round button.
void DrawMusic(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.1;
  Disc(c, r, Hex(0x3A8DEB), Hex(0x0E3A78));
  const double s = r / 0.4;
  SetSource(cr, {1, 1, 1});
  // The right stem starts 0.04 higher and is 0.04 longer, so both stems end at 0.14, level with
  // the middle of the heads. Each head is centred 0.06 left of its stem and is wide enough to
  // overlap it, which leaves no gap.
  for (double x : {-0.14, 0.16}) {
    cairo_new_path(cr);
    Ellipse(cr, x * s - 0.06 * s, 0.14 * s, 0.085 * s, 0.065 * s);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x * s + 0.0 * s, -0.2 * s + (x > 0 ? -0.04 * s : 0), 0.04 * s, 0.34 * s + (x > 0 ? 0.04 * s : 0));
    cairo_fill(cr);
  }
  // The slanted beam runs from the left stem's left edge at -0.14 to the right stem's right edge
  // at 0.16 + 0.04 = 0.2, and is thick enough to hide both stem tops.
  cairo_new_path(cr);
  cairo_move_to(cr, -0.14 * s, -0.2 * s);
  cairo_line_to(cr, 0.2 * s, -0.26 * s);
  cairo_line_to(cr, 0.2 * s, -0.17 * s);
  cairo_line_to(cr, -0.14 * s, -0.11 * s);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The "off" marker laid over a switch: a red slash with a white edge.
void DrawOff(Canvas& c) {
  cairo_t* cr = c.cr();
  // On a 1.2 canvas the slash ends at 0.42, and its round cap adds 0.08, so it stays 0.1 clear of
  // the canvas edge for the shadow.
  const double a = c.width() / 2 - 0.18;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The slash is a stroke, not a fillable shape, so the shadow is made from a drawing callback.
  // The callback sets cap, width and colour on the context it is handed and does not rely on what
  // was set on cr. Its width matches the wider of the passes below.
  SoftShadowOf(
      c,
      [&](cairo_t* k) {
        cairo_new_path(k);
        cairo_move_to(k, -a, -a);
        cairo_line_to(k, a, a);
        cairo_set_source_rgba(k, 0, 0, 0, 1);
        cairo_set_line_cap(k, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(k, 0.16);
        cairo_stroke(k);
      },
      0, 0.03, 0.03, 0.5);
  // White at 0.16 first, then red at 0.1 on top, which leaves a white edge of 0.03 on both sides.
  for (auto [lw, col] : {std::pair{0.16, Rgb{1, 1, 1}}, std::pair{0.1, Hex(0xE8403A)}}) {
    cairo_new_path(cr);
    cairo_move_to(cr, -a, -a);
    cairo_line_to(cr, a, a);
    SetSource(cr, col);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
  }
}

// A play triangle on a film frame: the rewarded-video offer.
void DrawVideo(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.1;
  Disc(c, r, Hex(0xB04BE0), Hex(0x4A1370));
  const double s = r / 0.4;
  cairo_new_path(cr);
  // The triangle spans -0.12 to 0.2, so it is off centre to the right. That puts its centre of
  // mass near x = 0, where a pointed shape looks balanced.
  RoundedPolygon(cr, {{-0.12 * s, -0.2 * s}, {0.2 * s, -0.02 * s}, {-0.12 * s, 0.16 * s}}, 0.03 * s);
  SetSource(cr, {1, 1, 1});
  cairo_fill(cr);
}

// Lettering centred on (0, dy): white with a dark edge.
void Caption(cairo_t* cr, const char* text, double size, double dy, Rgb fill = {1, 1, 1}, Rgb edge = kInk) {
  // The font must be set before measuring, since the extents come from the context's current font.
  UseBoldFont(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_new_path(cr);
  // Centres the ink, not the advance box: subtracting the bearing cancels the gap between the pen
  // position and the first ink. With a bearing of 0.02 and a width of 0.3 the pen starts at -0.17
  // and the ink covers -0.15 to 0.15.
  cairo_move_to(cr, -e.x_bearing - e.width / 2, dy - e.y_bearing - e.height / 2);
  cairo_text_path(cr, text);
  SetSource(cr, edge);
  // The stroke goes under the fill, which covers its inner half, so the visible edge is 0.11 *
  // size. Round joins keep sharp corners of the letters from growing spikes.
  cairo_set_line_width(cr, size * 0.22);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  SetSource(cr, fill);
  cairo_fill(cr);
}

// Booster icons: a coloured disc with the booster's own mark.
enum class BoostIconKind { ExtraMoves, Packages, Stripes, ExtraTime, Bomb, ColorfulBomb, Hand, RandomColor, LolliPop, Coins };

void DrawBoost(Canvas& c, BoostIconKind kind) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.1;
  Disc(c, r, Hex(0x5A50C8), kInk);
  // Here the marks are written for a radius of 0.5, unlike the 0.4 of the switches. At the 1.2
  // canvas size s is 1, so the numbers below are plain units.
  const double s = r / 0.5;
  // There is no default: a kind added to the enum without a case here gets the bare disc.
  switch (kind) {
    case BoostIconKind::ExtraMoves:
      Caption(cr, "+5", 0.46 * s, -0.02, Hex(0x7ED957), Hex(0x0B4D22));
      break;
    case BoostIconKind::ExtraTime: {
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 0.3 * s, 0, 2 * M_PI);
      SetSource(cr, {1, 1, 1});
      cairo_fill_preserve(cr);
      SetSource(cr, kInk);
      cairo_set_line_width(cr, 0.05 * s);
      cairo_stroke(cr);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      // Both hands are separate sub-paths from the centre, stroked together in the ink colour left
      // from the clock's rim.
      cairo_new_path(cr);
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, 0, -0.2 * s);
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, 0.14 * s, 0.06 * s);
      cairo_set_line_width(cr, 0.05 * s);
      cairo_stroke(cr);
      break;
    }
    case BoostIconKind::Packages:
    case BoostIconKind::Stripes:
    case BoostIconKind::RandomColor: {
      const int colour = kind == BoostIconKind::Packages ? 4 : kind == BoostIconKind::Stripes ? 0 : 3;
      // The piece is scaled to 0.62 units across instead of the full canvas so that the disc
      // frames it.
      const PieceShape shape = ShapeOf(colour, 0.62 * s / kPieceSize * 1.0);
      PieceBody(c, shape, PieceColor(colour));
      if (kind == BoostIconKind::Stripes) {
        // The bars are 2 units wide, far wider than the piece, and the clip trims them to its
        // outline. They are centred at -0.14, 0 and 0.14, each 0.06 high.
        Clipped(cr, shape.outline, [&] {
          for (int i = -1; i <= 1; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, -1, i * 0.14 * s - 0.03 * s, 2, 0.06 * s);
            SetSource(cr, {1, 1, 1}, 0.9);
            cairo_fill(cr);
          }
        });
      } else if (kind == BoostIconKind::Packages) {
        cairo_new_path(cr);
        cairo_rectangle(cr, -0.04 * s, -0.3 * s, 0.08 * s, 0.6 * s);
        SetSource(cr, Hex(0xFFE58A), 0.9);
        cairo_fill(cr);
      } else {
        Caption(cr, "?", 0.4 * s, 0, {1, 1, 1});
      }
      // The shine comes after the stripes, band or question mark, so it lies over them as well as
      // over the body.
      PieceShine(c, shape);
      break;
    }
    case BoostIconKind::Bomb:
    case BoostIconKind::ColorfulBomb: {
      const double br = 0.27 * s;
      cairo_save(cr);
      // Until the restore, coordinates are relative to the bomb's centre, 0.04 below the canvas
      // middle, to leave room for the fuse.
      cairo_translate(cr, 0, 0.04 * s);
      FillLit(cr, [br](cairo_t* k) { cairo_arc(k, 0, 0, br, 0, 2 * M_PI); },
              kind == BoostIconKind::Bomb ? Hex(0x3A3A4A) : Hex(0x6B3A1E), br, 0.4, 0.4);
      if (kind == BoostIconKind::ColorfulBomb) {
        // A new Dice with a constant argument is made on each call, so the sprinkles do not depend
        // on what was drawn before this icon.
        Dice dice(7);
        for (int i = 0; i < 14; ++i) {
          // The distance stops at 0.8 of the bomb's radius: 0.216 plus the dot's own 0.03 is
          // 0.246, which keeps each sprinkle inside the 0.27 body.
          const double a = dice.Uniform(0, 2 * M_PI), d = dice.Uniform(0, br * 0.8);
          cairo_new_path(cr);
          cairo_arc(cr, d * std::cos(a), d * std::sin(a), 0.03 * s, 0, 2 * M_PI);
          SetSource(cr, PieceColor(i % kPieceColors));
          cairo_fill(cr);
        }
      } else {
        cairo_new_path(cr);
        // The cap starts 0.06 above the body and is 0.08 high, so it overlaps the body by 0.02.
        // The fuse leaves from the cap's top edge and the spark sits just past the fuse's end.
        cairo_rectangle(cr, -0.06 * s, -br - 0.06 * s, 0.12 * s, 0.08 * s);
        SetSource(cr, Hex(0x8A8A9A));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -br - 0.06 * s);
        cairo_curve_to(cr, 0.05 * s, -br - 0.16 * s, 0.12 * s, -br - 0.12 * s, 0.16 * s, -br - 0.18 * s);
        SetSource(cr, Hex(0xD9B38C));
        cairo_set_line_width(cr, 0.03 * s);
        cairo_stroke(cr);
        Twinkle(cr, 0.17 * s, -br - 0.19 * s, 0.08 * s, 1, Hex(0xFFE14A));
      }
      cairo_restore(cr);
      break;
    }
    case BoostIconKind::Hand: {
      // A pointing finger: a mitten-like palm with the index finger raised.
      SetSource(cr, Hex(0xFFD7B0));
      cairo_new_path(cr);
      RoundedRect(cr, -0.2 * s, -0.02 * s, 0.4 * s, 0.3 * s, 0.1 * s);
      cairo_fill(cr);
      cairo_new_path(cr);
      RoundedRect(cr, -0.2 * s, -0.34 * s, 0.12 * s, 0.4 * s, 0.06 * s);
      cairo_fill(cr);
      // Outlines follow after both fills; outlining the palm earlier would let the finger's fill
      // erase part of its line. The finger reaches 0.08 into the palm and shares its left edge.
      SetSource(cr, Hex(0x9A5A2C));
      cairo_set_line_width(cr, 0.03 * s);
      cairo_new_path(cr);
      RoundedRect(cr, -0.2 * s, -0.02 * s, 0.4 * s, 0.3 * s, 0.1 * s);
      cairo_stroke(cr);
      cairo_new_path(cr);
      RoundedRect(cr, -0.2 * s, -0.34 * s, 0.12 * s, 0.4 * s, 0.06 * s);
      cairo_stroke(cr);
      break;
    }
    case BoostIconKind::LolliPop: {
      cairo_new_path(cr);
      // The stick is drawn first and starts at y = 0, inside the candy, whose lower edge at 0.12
      // then hides its top end.
      cairo_rectangle(cr, -0.025 * s, 0.0, 0.05 * s, 0.38 * s);
      SetSource(cr, {1, 1, 1});
      cairo_fill(cr);
      cairo_new_path(cr);
      cairo_arc(cr, 0, -0.1 * s, 0.22 * s, 0, 2 * M_PI);
      SetSource(cr, Hex(0xFB78C2));
      cairo_fill(cr);
      cairo_new_path(cr);
      // The spiral makes two and a half turns while its radius grows evenly from 0 to 0.2, just
      // inside the 0.22 candy. Each turn adds 0.08, twice the 0.04 line width, so white and pink
      // bands come out equally wide.
      for (double t = 0; t < 5 * M_PI; t += 0.1) {
        const double rr = 0.2 * s * t / (5 * M_PI);
        const double x = rr * std::cos(t), y = -0.1 * s + rr * std::sin(t);
        if (t == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
      }
      SetSource(cr, {1, 1, 1});
      cairo_set_line_width(cr, 0.04 * s);
      cairo_stroke(cr);
      break;
    }
    case BoostIconKind::Coins:
      cairo_save(cr);
      // Drawn from the bottom of the stack upwards, since each coin must overlap the one below it.
      // The centres are 0.12 apart and a coin is 0.2 high, so neighbours overlap by 0.08.
      for (double dy : {0.12, 0.0, -0.12}) {
        cairo_new_path(cr);
        Ellipse(cr, 0, dy * s + 0.05 * s, 0.24 * s, 0.1 * s);
        SetSource(cr, kGold);
        cairo_fill_preserve(cr);
        SetSource(cr, kGoldDark);
        cairo_set_line_width(cr, 0.03 * s);
        cairo_stroke(cr);
      }
      cairo_restore(cr);
      break;
  }
}

}  // namespace

// Each entry holds a sprite name, a width and height in field units and the function that draws
// it. The functions take their proportions from the canvas, and lambdas fix the extra arguments
// where one function serves several sprites.
void AddWindowKit(Catalogue& out) {
  out.push_back({"ui_panel", 5.4, 7.4, DrawPanel});
  // Same drawing as the tall panel. Frame, margins and corner radius are absolute, so they keep
  // their size when the height changes.
  out.push_back({"ui_panel_small", 5.4, 4.6, DrawPanel});
  out.push_back({"ui_row", 4.6, 1.3, DrawRow});
  out.push_back({"ui_ribbon", 4.8, 1.1, DrawRibbon});
  out.push_back({"ui_button_green", 2.8, 1.0, [](Canvas& c) { DrawWideButton(c, Hex(0x43BF45)); }});
  out.push_back({"ui_button_orange", 2.8, 1.0, [](Canvas& c) { DrawWideButton(c, Hex(0xFF9A1F)); }});
  out.push_back({"ui_button_blue", 2.8, 1.0, [](Canvas& c) { DrawWideButton(c, Hex(0x3A8DEB)); }});
  out.push_back({"ui_button_round", 1.2, 1.2, DrawRoundButton});
  out.push_back({"ui_close", 0.9, 0.9, DrawClose});
  out.push_back({"ui_star_empty", 1.3, 1.3, [](Canvas& c) { DrawStar(c, false); }});
  out.push_back({"ui_star_full", 1.3, 1.3, [](Canvas& c) { DrawStar(c, true); }});
  // "gem" and "heart" are the reward pop-up's names for the same pictures.
  for (const char* name : {"ui_gem", "gem"}) out.push_back({name, 1.0, 1.0, [](Canvas& c) { DrawShapeIcon(c, 4); }});
  for (const char* name : {"ui_heart", "heart"})
    out.push_back({name, 1.0, 1.0, [](Canvas& c) { DrawShapeIcon(c, 0); }});
  out.push_back({"ui_coin", 1.0, 1.0, DrawCoin});
  out.push_back({"ui_price_tag", 2.0, 0.7, DrawPriceTag});
  out.push_back({"ui_sound", 1.2, 1.2, DrawSound});
  out.push_back({"ui_music", 1.2, 1.2, DrawMusic});
  // Same size as ui_sound and ui_music, so the slash lines up when laid over either of them.
  out.push_back({"ui_off", 1.2, 1.2, DrawOff});
  out.push_back({"ui_video", 1.2, 1.2, DrawVideo});
  // Booster icons, named after the booster's inventory key.
  const std::pair<const char*, BoostIconKind> boosts[] = {
      {"ExtraMoves", BoostIconKind::ExtraMoves}, {"Packages", BoostIconKind::Packages},
      {"Stripes", BoostIconKind::Stripes},       {"ExtraTime", BoostIconKind::ExtraTime},
      {"Bomb", BoostIconKind::Bomb},             {"Colorful_bomb", BoostIconKind::ColorfulBomb},
      {"Hand", BoostIconKind::Hand},             {"Random_color", BoostIconKind::RandomColor},
      {"Lolli_Pop", BoostIconKind::LolliPop},    {"Coins", BoostIconKind::Coins},
  };
  // The string, not the enum name, makes the sprite name, as in "boost_Colorful_bomb". The kind is
  // captured by value because the stored function is called after this loop has ended.
  for (auto [name, kind] : boosts)
    out.push_back({std::string("boost_") + name, 1.2, 1.2, [kind](Canvas& c) { DrawBoost(c, kind); }});
}

}  // namespace artgen
