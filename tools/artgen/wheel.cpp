// The daily fortune wheel: the disc of eight prize sectors, the pointer over
// it, the hub knob and the map's wheel button. Sector 0 sits at the top and
// the others follow clockwise; each shows its prize's icon (the booster and
// gem icons of the window kit) and a caption, in the order of the game's
// wheel sectors: Hand, Color Bomb, Bomb, 20 gems, 200 gems, Lollipop,
// Wrapped candy, Striped candy.
#include <cairo.h>

#include <cmath>
#include <string>

#include "canvas.h"
#include "color.h"
#include "sprite.h"

namespace artgen {

namespace {

struct Sector {
  const char* icon;     // a window-kit sprite
  const char* caption;  // what the sector gives
};

constexpr Sector kSectors[8] = {
    {"boost_Hand", "HAND"},       {"boost_Colorful_bomb", "COLOR"}, {"boost_Bomb", "BOMB"},
    {"ui_gem", "20"},             {"ui_gem", "200"},                {"boost_Lolli_Pop", "LOLLY"},
    {"boost_Packages", "WRAPPED"}, {"boost_Stripes", "STRIPED"},
};

const Rgb kSectorColours[2] = {Hex(0xE8475B), Hex(0xFFB84A)};
const Rgb kRim = Hex(0x9A5A0C);
const Rgb kGold = Hex(0xFFC23A);
const Rgb kInk = Hex(0x1B1640);

// Paints a sprite of the window kit centred at the context's origin, `size` units across.
void PaintSprite(Canvas& c, const char* name, double size) {
  static const Catalogue kit = [] {
    Catalogue k;
    AddWindowKit(k);
    return k;
  }();
  for (const SpriteDef& def : kit) {
    if (def.name != name) continue;
    cairo_surface_t* s = Render(def, c.density());
    const double px = cairo_image_surface_get_width(s);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    const double k = size / (px / c.pixelsPerUnit()) / c.pixelsPerUnit();
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, s, -px / 2, -cairo_image_surface_get_height(s) / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    return;
  }
}

void Text(cairo_t* cr, const char* text, double size, Rgb fill, Rgb edge) {
  UseBoldFont(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_new_path(cr);
  cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
  cairo_text_path(cr, text);
  SetSource(cr, edge);
  cairo_set_line_width(cr, size * 0.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  SetSource(cr, fill);
  cairo_fill(cr);
}

void DrawDisc(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.04;
  const double inner = r * 0.9;
  // The gold rim with its studs.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  SetSource(cr, kGold);
  cairo_fill_preserve(cr);
  SetSource(cr, kRim);
  cairo_set_line_width(cr, 0.04);
  cairo_stroke(cr);
  // Sector i is centred i·45° clockwise from the top; in the picture (y down) the top is −90°.
  for (int i = 0; i < 8; ++i) {
    const double mid = -M_PI / 2 + i * M_PI / 4;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, inner, mid - M_PI / 8, mid + M_PI / 8);
    cairo_close_path(cr);
    SetSource(cr, kSectorColours[i % 2]);
    cairo_fill_preserve(cr);
    SetSource(cr, {1, 1, 1}, 0.85);
    cairo_set_line_width(cr, 0.025);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 16; ++i) {
    const double a = -M_PI / 2 + M_PI / 8 + i * M_PI / 8;
    cairo_new_path(cr);
    cairo_arc(cr, std::cos(a) * (r + inner) / 2, std::sin(a) * (r + inner) / 2, 0.045, 0, 2 * M_PI);
    SetSource(cr, {1, 0.97, 0.85});
    cairo_fill(cr);
  }
  // Each prize upright along its sector's middle, read from the rim inwards.
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * M_PI / 4);
    cairo_save(cr);
    cairo_translate(cr, 0, -inner * 0.62);
    PaintSprite(c, kSectors[i].icon, 0.62);
    cairo_restore(cr);
    cairo_translate(cr, 0, -inner * 0.86);
    Text(cr, kSectors[i].caption, std::string(kSectors[i].caption).size() > 5 ? 0.16 : 0.2, {1, 1, 1}, kInk);
    cairo_restore(cr);
  }
}

// The pointer over the wheel's top: a gold drop pointing down.
void DrawPointer(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width() / 2 - 0.04, h = c.height() / 2 - 0.04;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  cairo_curve_to(cr, -w * 0.4, h * 0.2, -w, -h * 0.1, -w, -h * 0.45);
  cairo_arc(cr, 0, -h * 0.45, w, M_PI, 2 * M_PI);
  cairo_curve_to(cr, w, -h * 0.1, w * 0.4, h * 0.2, 0, h);
  cairo_close_path(cr);
  SetSource(cr, kGold);
  cairo_fill_preserve(cr);
  SetSource(cr, kRim);
  cairo_set_line_width(cr, 0.04);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 0, -h * 0.45, w * 0.4, 0, 2 * M_PI);
  SetSource(cr, Hex(0xE8475B));
  cairo_fill(cr);
}

// The hub knob in the wheel's middle, reading SPIN.
void DrawHub(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.04;
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  SetSource(cr, kGold);
  cairo_fill_preserve(cr);
  SetSource(cr, kRim);
  cairo_set_line_width(cr, 0.05);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r * 0.78, 0, 2 * M_PI);
  SetSource(cr, Hex(0x2E2A78));
  cairo_fill(cr);
  Text(cr, "SPIN", r * 0.42, {1, 1, 1}, kInk);
}

// The map's round button: a small wheel on a blue face.
void DrawButton(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2 - 0.04;
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  SetSource(cr, Hex(0x3A8DEB));
  cairo_fill_preserve(cr);
  SetSource(cr, Hex(0x0E3A78));
  cairo_set_line_width(cr, 0.05);
  cairo_stroke(cr);
  const double w = r * 0.72;
  for (int i = 0; i < 8; ++i) {
    const double mid = -M_PI / 2 + i * M_PI / 4;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, w, mid - M_PI / 8, mid + M_PI / 8);
    cairo_close_path(cr);
    SetSource(cr, kSectorColours[i % 2]);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, w, 0, 2 * M_PI);
  SetSource(cr, kGold);
  cairo_set_line_width(cr, 0.06);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, w * 0.22, 0, 2 * M_PI);
  SetSource(cr, kGold);
  cairo_fill(cr);
  // The pointer at the top.
  cairo_new_path(cr);
  cairo_move_to(cr, -0.07, -w - 0.08);
  cairo_line_to(cr, 0.07, -w - 0.08);
  cairo_line_to(cr, 0, -w + 0.08);
  cairo_close_path(cr);
  SetSource(cr, {1, 1, 1});
  cairo_fill(cr);
}

}  // namespace

void AddWheel(Catalogue& out) {
  out.push_back({"wheel_disc", 4.4, 4.4, DrawDisc});
  out.push_back({"wheel_pointer", 0.64, 0.8, DrawPointer});
  out.push_back({"wheel_hub", 1.12, 1.12, DrawHub});
  out.push_back({"wheel_button", 1.1, 1.1, DrawButton});
}

}  // namespace artgen
