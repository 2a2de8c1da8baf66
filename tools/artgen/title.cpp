// The first screens: the title picture (the game's name in thick lettering, the
// plum character of the map peeking over it, pieces tossed around it) and the
// backdrop of the cover and the start screen (an evening sky over plum hills,
// light behind the title, pieces in the grass).
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "canvas.h"
#include "piece_style.h"
#include "shapes.h"
#include "sprite.h"
#include "meta/title_art.h"

namespace artgen {

namespace {

constexpr double kTau = 6.283185307179586;

constexpr double kBackWidth = title_art::kBackWidth, kBackHeight = title_art::kBackHeight;
constexpr double kTop = -kBackHeight / 2, kBottom = kBackHeight / 2;
constexpr double kLeft = -kBackWidth / 2, kRight = kBackWidth / 2;

// The top and bottom stretches of the backdrop are one flat colour each, so the screen can extend the picture with plain panels on a tall phone.
constexpr double kFlat = 0.5;

void Fill(cairo_t* cr, Rgb c, double a = 1.0) {
  SetSource(cr, c, a);
  cairo_fill(cr);
}

// One of the game's pieces at (x, y), `scale` times its size on a piece picture, turned by `deg`.
// In the air it casts the pieces' soft shadow; lying on the ground, a contact shadow under it
// (which is also far cheaper to draw on the large backdrop than a blur).
void Piece(Canvas& c, int colour, double x, double y, double scale, double deg, bool onGround = false) {
  cairo_t* cr = c.cr();
  if (onGround) {
    cairo_save(cr);
    cairo_translate(cr, x + 0.04, y + 0.62 * scale);
    cairo_scale(cr, 0.85 * scale, 0.25 * scale);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.15, 0.05, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.15, 0.05, 0);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, deg * M_PI / 180);
  cairo_scale(cr, scale, scale);
  const PieceShape shape = ShapeOf(colour);
  if (!onGround) PieceShadow(c, shape.outline);
  PieceBody(c, shape, PieceColor(colour));
  PieceShine(c, shape);
  cairo_restore(cr);
}

// --- The title ----------------------------------------------------------------------------

constexpr const char* kName = "Plumtuck";
constexpr double kLogoWidth = title_art::kLogoWidth, kLogoHeight = title_art::kLogoHeight;

// The name's letters set along a gentle arch: every glyph's path appended to the context.
struct ArchedWord {
  double size = 1;       // font size
  double radius = 9;     // of the arch; its ends drop
  double baseline = 0;   // y of the middle letter's baseline
  std::vector<double> centres;  // each letter's centre along the word, from the word's middle
  std::vector<double> halfAdvance;

  ArchedWord(double width, double baselineY) : baseline(baselineY) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    UseBoldFont(cr, 1.0);
    double total = 0;
    std::vector<double> advances;
    for (const char* p = kName; *p; ++p) {
      const char ch[2] = {*p, 0};
      cairo_text_extents_t e;
      cairo_text_extents(cr, ch, &e);
      advances.push_back(e.x_advance * 0.96);  // a little tighter than the font sets it
      total += advances.back();
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    size = width / total;
    double x = -total / 2;
    for (double a : advances) {
      centres.push_back((x + a / 2) * size);
      halfAdvance.push_back(a / 2 * size);
      x += a;
    }
  }

  void Path(cairo_t* cr, double dx = 0, double dy = 0) const {
    UseBoldFont(cr, size);
    for (size_t i = 0; kName[i]; ++i) {
      const double angle = centres[i] / radius;
      cairo_save(cr);
      cairo_translate(cr, dx + radius * std::sin(angle), dy + baseline + radius * (1 - std::cos(angle)));
      cairo_rotate(cr, angle);
      cairo_move_to(cr, -halfAdvance[i], 0);
      const char ch[2] = {kName[i], 0};
      cairo_text_path(cr, ch);
      cairo_restore(cr);
    }
  }
};

// The plum character of the map, larger and with a face: a purple plum body, a round
// face, a sprout on its head, and two hands resting on the top of the lettering.
void Character(Canvas& c, double x, double y, double s) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  const Rgb plum = Hex(0x8E4FC9), skin = Hex(0xF6D3B0), sprout = Hex(0x43BF45), ink = Hex(0x1B1640);
  const PathFn body = [](cairo_t* k) { Ellipse(k, 0, 0.55, 0.62, 0.55); };
  SoftShadow(c, body, 0.03, 0.06, 0.06, 0.4);
  FillLit(cr, body, plum, 0.6);
  Bevel(cr, body, 0.05, 0.35, 0.2);
  // The plum's crease, down the middle of the body.
  cairo_new_path(cr);
  cairo_move_to(cr, 0.05, 0.1);
  cairo_curve_to(cr, 0.16, 0.4, 0.16, 0.7, 0.05, 1.0);
  SetSource(cr, Darken(plum, 0.35), 0.7);
  cairo_set_line_width(cr, 0.045);
  cairo_stroke(cr);
  cairo_new_path(cr);
  body(cr);
  SetSource(cr, Darken(plum, 0.55));
  cairo_set_line_width(cr, 0.04);
  cairo_stroke(cr);
  // The sprout: a stalk and two leaves.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -0.48);
  cairo_curve_to(cr, 0.0, -0.62, 0.04, -0.7, 0.1, -0.78);
  SetSource(cr, Darken(sprout, 0.3));
  cairo_set_line_width(cr, 0.06);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {
    const PathFn leaf = [side](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_move_to(k, 0.06, -0.74);
      cairo_curve_to(k, 0.06 + side * 0.12, -0.98, 0.06 + side * 0.34, -0.96, 0.06 + side * 0.42, -0.86);
      cairo_curve_to(k, 0.06 + side * 0.3, -0.7, 0.06 + side * 0.12, -0.66, 0.06, -0.74);
      cairo_close_path(k);
    };
    FillLit(cr, leaf, sprout, 0.3);
    cairo_new_path(cr);
    leaf(cr);
    SetSource(cr, Darken(sprout, 0.5));
    cairo_set_line_width(cr, 0.03);
    cairo_stroke(cr);
  }
  // The face.
  const PathFn head = [](cairo_t* k) { Ellipse(k, 0, -0.12, 0.42, 0.4); };
  SoftShadow(c, head, 0.0, 0.05, 0.05, 0.35);
  FillLit(cr, head, skin, 0.4, 0.3, 0.25);
  cairo_new_path(cr);
  head(cr);
  SetSource(cr, Darken(skin, 0.45));
  cairo_set_line_width(cr, 0.035);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    Ellipse(cr, side * 0.15, -0.16, 0.065, 0.085);
    Fill(cr, ink);
    cairo_new_path(cr);
    cairo_arc(cr, side * 0.15 - 0.02, -0.19, 0.025, 0, kTau);
    Fill(cr, {1, 1, 1});
    cairo_new_path(cr);
    Ellipse(cr, side * 0.27, 0.0, 0.08, 0.05);
    Fill(cr, Hex(0xF08FA0), 0.7);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 0, -0.04, 0.12, 0.15 * M_PI, 0.85 * M_PI);
  SetSource(cr, ink);
  cairo_set_line_width(cr, 0.04);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Hands(Canvas& c, double x, double y, double s) {
  cairo_t* cr = c.cr();
  for (double side : {-1.0, 1.0}) {
    const PathFn hand = [=](cairo_t* k) { Ellipse(k, x + side * 0.5 * s, y, 0.14 * s, 0.11 * s); };
    SoftShadow(c, hand, 0.01, 0.03, 0.03, 0.4);
    FillLit(cr, hand, Hex(0xF6D3B0), 0.14 * s, 0.3, 0.25);
    cairo_new_path(cr);
    hand(cr);
    SetSource(cr, Darken(Hex(0xF6D3B0), 0.45));
    cairo_set_line_width(cr, 0.025);
    cairo_stroke(cr);
  }
}

// Thick lettering: a deep extrusion below the letters, a dark outline, a light inner rim,
// a warm gradient and a gloss over the upper half.
void Lettering(Canvas& c, const ArchedWord& word) {
  cairo_t* cr = c.cr();
  const Rgb outline = Hex(0x3B1255), depth = Hex(0x5E2380);
  const double rim = 0.13 * word.size;
  SoftShadowOf(
      c,
      [&](cairo_t* k) {
        cairo_new_path(k);
        word.Path(k, 0, 0.12 * word.size);
        cairo_set_source_rgba(k, 0, 0, 0, 1);
        cairo_set_line_width(k, rim * 2);
        cairo_stroke_preserve(k);
        cairo_fill(k);
      },
      0.02, 0.06, 0.06, 0.5);
  // The extrusion: the outlined word stacked downwards, darkening.
  const int steps = 8;
  for (int i = steps; i >= 1; --i) {
    cairo_new_path(cr);
    word.Path(cr, 0, 0.012 * word.size * i);
    SetSource(cr, Mix(depth, outline, static_cast<double>(i) / steps));
    cairo_set_line_width(cr, rim * 2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  word.Path(cr);
  SetSource(cr, outline);
  cairo_set_line_width(cr, rim * 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  word.Path(cr);
  SetSource(cr, Hex(0xFFF3C4));
  cairo_set_line_width(cr, rim * 0.6);
  cairo_stroke(cr);
  // Cap height of the font is about 0.73 of its size.
  const double top = word.baseline - 0.78 * word.size, bottom = word.baseline + 0.25 * word.size;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
  AddStop(g, 0, Hex(0xFFF29A));
  AddStop(g, 0.45, Hex(0xFFC93C));
  AddStop(g, 1, Hex(0xF0782A));
  cairo_new_path(cr);
  word.Path(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  cairo_new_path(cr);
  word.Path(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, -kLogoWidth, top - 1, 2 * kLogoWidth, 1 + 0.45 * (bottom - top));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.32);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawLogo(Canvas& c) {
  cairo_t* cr = c.cr();
  // A warm light behind it all, so the title reads on any sky.
  cairo_save(cr);
  cairo_translate(cr, 0, 0.1);
  cairo_scale(cr, 2.4, 1.35);
  FillRadialDisc(cr, 0, 0, 1, {{0, Hex(0xFFE9B0), 0.5}, {0.6, Hex(0xFFE9B0), 0.25}, {1, Hex(0xFFE9B0), 0}});
  cairo_restore(cr);
  const ArchedWord word(4.5, 0.95);
  // Pieces tossed behind the name.
  Piece(c, 2, -1.55, -0.62, 0.3, -20);
  Piece(c, 3, 1.6, -0.6, 0.3, 15);
  Character(c, 0.05, -0.4, 0.92);
  Lettering(c, word);
  Hands(c, 0.05, 0.22, 0.92);
  Piece(c, 0, -2.05, -0.55, 0.4, -14);
  Piece(c, 1, 2.08, -0.58, 0.4, 12);
  Twinkle(cr, -1.0, -1.05, 0.16, 0.95);
  Twinkle(cr, 2.35, 0.05, 0.12, 0.9);
  Twinkle(cr, 1.05, -1.15, 0.1, 0.85);
  Sparkle(cr, -2.3, 0.35, 0.05, 0.9);
}

// The light behind the title: broad rays and a soft glow, fading out before the picture's
// edge. It is soft all over, so the screens draw it enlarged several times (a picture of
// the whole sky with its rays would cost many times the bytes).
constexpr double kLightSize = 2.0;

void DrawLight(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = kLightSize / 2;
  for (int i = 0; i < 16; ++i) {
    const double a0 = (i + 0.3) * kTau / 16, a1 = a0 + kTau / 40;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, r * 1.5 * std::cos(a0), r * 1.5 * std::sin(a0));
    cairo_line_to(cr, r * 1.5 * std::cos(a1), r * 1.5 * std::sin(a1));
    cairo_close_path(cr);
    cairo_pattern_t* ray = cairo_pattern_create_radial(0, 0, 0.05, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(ray, 0, 1, 0.93, 0.8, 0.3);
    cairo_pattern_add_color_stop_rgba(ray, 0.6, 1, 0.93, 0.8, 0.12);
    cairo_pattern_add_color_stop_rgba(ray, 1, 1, 0.93, 0.8, 0);
    cairo_set_source(cr, ray);
    cairo_fill(cr);
    cairo_pattern_destroy(ray);
  }
  FillRadialDisc(cr, 0, 0, r * 0.75, {{0, Hex(0xFFE6C0), 0.55}, {0.5, Hex(0xF7B8D0), 0.18}, {1, Hex(0xF7B8D0), 0}});
}

// --- The backdrop -------------------------------------------------------------------------

// A row of rounded hills whose tops sit near `y`, filled down to the picture's bottom.
void Hills(cairo_t* cr, double y, double amp, double waves, double phase, Rgb top, Rgb bottom) {
  cairo_new_path(cr);
  cairo_move_to(cr, kLeft, kBottom);
  for (double x = kLeft; x <= kRight + 0.01; x += 0.1)
    cairo_line_to(cr, x, y - amp * std::sin(x / kBackWidth * waves * kTau + phase));
  cairo_line_to(cr, kRight, kBottom);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y - amp, 0, y + 1.6);
  AddStop(g, 0, top);
  AddStop(g, 1, bottom);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A plum tree: a bent trunk, a round crown lit from the top left and plums hanging in it.
void PlumTree(Canvas& c, double x, double base, double s, unsigned seed) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x - 0.12 * s, base);
  cairo_curve_to(cr, x - 0.05 * s, base - 0.6 * s, x + 0.1 * s, base - 0.9 * s, x + 0.02 * s, base - 1.3 * s);
  cairo_line_to(cr, x + 0.16 * s, base - 1.3 * s);
  cairo_curve_to(cr, x + 0.22 * s, base - 0.9 * s, x + 0.1 * s, base - 0.5 * s, x + 0.14 * s, base);
  cairo_close_path(cr);
  Fill(cr, Hex(0x5A3A4A));
  const Rgb leaf = Hex(0x4E8F5A);
  const PathFn crown = [=](cairo_t* k) {
    Ellipse(k, x, base - 1.65 * s, 0.75 * s, 0.6 * s);
    Ellipse(k, x - 0.55 * s, base - 1.35 * s, 0.45 * s, 0.38 * s);
    Ellipse(k, x + 0.55 * s, base - 1.4 * s, 0.48 * s, 0.4 * s);
  };
  cairo_save(cr);
  cairo_translate(cr, 0.06 * s, 0.1 * s);
  cairo_new_path(cr);
  crown(cr);
  cairo_restore(cr);
  Fill(cr, Hex(0x1E2A30), 0.25);
  FillLit(cr, crown, leaf, 0.9 * s, 0.3, 0.35);
  Dice d(seed);
  for (int i = 0; i < 7; ++i) {
    const double px = x + d.Uniform(-0.8, 0.8) * s, py = base + d.Uniform(-1.95, -1.1) * s;
    const PathFn plum = [=](cairo_t* k) { Ellipse(k, px, py, 0.11 * s, 0.12 * s); };
    FillLit(cr, plum, Hex(0x8E4FC9), 0.12 * s);
    Sparkle(cr, px - 0.04 * s, py - 0.05 * s, 0.025 * s, 0.8);
  }
}

// A cloud lit from above: a light body over a rosier underside.
void Cloud(cairo_t* cr, double x, double y, double s, double a) {
  auto cloud = [=](double dy, double grow) {
    cairo_new_path(cr);
    Ellipse(cr, x, y + dy, 0.7 * s * grow, 0.3 * s * grow);
    Ellipse(cr, x - 0.4 * s, y + 0.05 * s + dy, 0.4 * s * grow, 0.24 * s * grow);
    Ellipse(cr, x + 0.3 * s, y - 0.15 * s + dy, 0.4 * s * grow, 0.3 * s * grow);
  };
  cloud(0.06 * s, 1.0);
  Fill(cr, Hex(0xE9A3C8), a);
  cloud(0, 0.94);
  Fill(cr, Hex(0xFCE6F1), a);
}

// From `from` (clear) to `to` (opaque) and on to the picture's edge beyond it, one colour:
// the stretch the screen continues with a plain panel.
void FlatEdge(cairo_t* cr, double from, double to, Rgb colour) {
  const double edge = to > from ? kBottom : kTop;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, from, 0, to);
  AddStop(g, 0, colour, 0);
  AddStop(g, 1, colour, 1);
  cairo_new_path(cr);
  cairo_rectangle(cr, kLeft, std::min(from, edge), kBackWidth, std::abs(edge - from));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void DrawBackdrop(Canvas& c) {
  cairo_t* cr = c.cr();
  // The sky: deep plum overhead to a warm rose at the horizon.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, kTop + kFlat, 0, 1.6);
  AddStop(g, 0, Hex(title_art::kSkyTop));
  AddStop(g, 0.45, Hex(0x7A3D9E));
  AddStop(g, 0.8, Hex(0xD77BA6));
  AddStop(g, 1, Hex(0xF7C3A8));
  cairo_rectangle(cr, kLeft, kTop, kBackWidth, kBackHeight);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Stars in the upper sky, fewer lower down.
  Dice d(31);
  for (int i = 0; i < 60; ++i) {
    const double x = d.Uniform(kLeft, kRight), t = d.Uniform(0, 1);
    const double y = kTop + kFlat + 0.2 + t * t * 5.0, r = d.Uniform(0.025, 0.06);
    Sparkle(cr, x, y, r, 0.9 - 0.6 * t);
  }
  for (int i = 0; i < 6; ++i) Twinkle(cr, d.Uniform(kLeft + 0.3, kRight - 0.3), d.Uniform(-5.4, -1.8), 0.12, 0.8);
  Cloud(cr, -3.2, -1.0, 1.3, 0.45);
  Cloud(cr, 3.4, -1.6, 1.0, 0.4);
  Cloud(cr, 2.2, 0.4, 1.4, 0.35);
  Cloud(cr, -2.0, 1.0, 1.1, 0.3);
  FlatEdge(cr, kTop + kFlat + 0.8, kTop + kFlat, Hex(title_art::kSkyTop));
  // Hills, far to near, each a little darker and greener.
  Hills(cr, 1.7, 0.25, 1.6, 0.4, Hex(0xB98BC4), Hex(0x9A6FB0));
  Hills(cr, 2.5, 0.3, 1.2, 2.1, Hex(0x8FA8C8), Hex(0x6F8AB0));
  PlumTree(c, -4.25, 3.3, 1.15, 4);
  PlumTree(c, 4.35, 3.1, 1.05, 9);
  Hills(cr, 3.4, 0.35, 1.0, 3.6, Hex(0x7DB66E), Hex(0x4F8F55));
  PlumTree(c, -4.4, 5.0, 1.3, 12);
  PlumTree(c, 4.5, 4.9, 1.25, 17);
  Hills(cr, 4.6, 0.25, 1.4, 1.0, Hex(0x6FAE5E), Hex(title_art::kGround));
  FlatEdge(cr, kBottom - kFlat - 0.6, kBottom - kFlat, Hex(title_art::kGround));
  // The grass in front, with flowers and the game's pieces lying in it.
  Dice f(7);
  for (int i = 0; i < 22; ++i) {
    const double x = f.Uniform(kLeft, kRight), y = f.Uniform(4.7, 5.6), r = 0.05;
    for (int p = 0; p < 5; ++p) {
      cairo_new_path(cr);
      cairo_arc(cr, x + r * std::cos(p * kTau / 5), y + r * std::sin(p * kTau / 5), r * 0.85, 0, kTau);
      Fill(cr, PieceColor(i % kPieceColors), 0.75);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.6, 0, kTau);
    Fill(cr, Hex(0xFFF1A8));
  }
  // Within 2.3 units of the middle, all of them show on the narrowest screen, which sees
  // 5.5 units of the picture's width.
  Piece(c, 4, -1.9, 5.1, 0.42, -12, true);
  Piece(c, 0, -1.05, 5.35, 0.36, 8, true);
  Piece(c, 3, -0.15, 5.5, 0.3, 0, true);
  Piece(c, 1, 0.8, 5.3, 0.38, -6, true);
  Piece(c, 5, 1.75, 5.05, 0.42, 14, true);
  Piece(c, 2, 3.3, 5.5, 0.3, -18, true);
}

}  // namespace

void AddTitleArt(Catalogue& out) {
  out.push_back({"title_logo", kLogoWidth, kLogoHeight, DrawLogo});
  out.push_back({"title_back", kBackWidth, kBackHeight, DrawBackdrop});
  out.push_back({"title_light", kLightSize, kLightSize, DrawLight});
}

}  // namespace artgen
