// The level backgrounds, one per region (board/regions.h): soft scenery at the top and
// bottom of a tall picture, and a calm middle band where the board sits, so the
// pieces read the same on every one of them.
#include <cairo.h>

#include <cmath>
#include <string>

#include "canvas.h"
#include "board/regions.h"
#include "shapes.h"
#include "sprite.h"

namespace artgen {

namespace {

// The picture covers a 9:16 to 9:21 portrait view of 13 field units' height.
constexpr double kWidth = 8.0;
constexpr double kHeight = 14.0;
// The origin is the middle of the picture and y grows downward, so the corners are (-4, -7) and
// (4, 7); negative y in the scenes below is sky, positive y is ground.
constexpr double kTop = -kHeight / 2, kBottom = kHeight / 2, kLeft = -kWidth / 2, kRight = kWidth / 2;

// Uses up the current path, as cairo_fill clears it, so a second Fill needs a new path. The colour
// stays set on `cr` afterwards, which is why each stroke below sets its own source and width.
void Fill(cairo_t* cr, Rgb c, double a = 1.0) {
  SetSource(cr, c, a);
  cairo_fill(cr);
}

// A row of rounded hills whose tops sit near `y`.
void Hills(cairo_t* cr, double y, double amp, double waves, double phase, Rgb c, double a = 1.0) {
  // `waves` counts the full sine periods across the width and `phase` shifts them in radians.
  // Crests reach y - amp and troughs y + amp: the meadow's first row, 5.0 with 0.35, runs between
  // 4.65 and 5.35. The shape is filled down to the bottom edge, so a row drawn later covers the
  // lower part of an earlier one.
  cairo_new_path(cr);
  cairo_move_to(cr, kLeft, kBottom);
  // The extra 0.01 absorbs the rounding that builds up over 80 steps of 0.1; without it the sample
  // at the right edge could be dropped and the last hill would end in a slant.
  for (double x = kLeft; x <= kRight + 0.01; x += 0.1)
    cairo_line_to(cr, x, y - amp * std::sin(x / kWidth * waves * 2 * M_PI + phase));
  cairo_line_to(cr, kRight, kBottom);
  cairo_close_path(cr);
  Fill(cr, c, a);
}

// The three ellipses share one path and one fill, so their overlaps are blended once at `a`;
// separate fills would show denser patches.
void Cloud(cairo_t* cr, double x, double y, double s, double a = 0.85) {
  cairo_new_path(cr);
  Ellipse(cr, x, y, 0.55 * s, 0.28 * s);
  Ellipse(cr, x - 0.35 * s, y + 0.05 * s, 0.35 * s, 0.22 * s);
  Ellipse(cr, x + 0.3 * s, y - 0.12 * s, 0.32 * s, 0.26 * s);
  Fill(cr, {1, 1, 1}, a);
}

// The halo goes first, because the disc has to lie on top of it.
void Sun(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r * 1.6, 0, 2 * M_PI);
  Fill(cr, c, 0.25);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  Fill(cr, c, 0.9);
}

// `base` is the y of the flat side and the tip sits at base - h, so a negative `h` makes the
// triangle point down, as the volcano's lava does.
void Tri(cairo_t* cr, double x, double base, double w, double h, Rgb c, double a = 1.0) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - w / 2, base);
  cairo_line_to(cr, x, base - h);
  cairo_line_to(cr, x + w / 2, base);
  cairo_close_path(cr);
  Fill(cr, c, a);
}

void Pine(cairo_t* cr, double x, double base, double s, Rgb c) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x - 0.06 * s, base - 0.3 * s, 0.12 * s, 0.3 * s);
  Fill(cr, Darken(c, 0.4));
  // Tiers narrow from 0.9 to 0.68 to 0.46 of `s`. Each is 0.6 high but only 0.35 above the last,
  // so they overlap and leave no gaps; the whole tree is 1.5 * s tall. The lowest tier starts at
  // 0.2 and hides the top of the 0.3 trunk.
  for (int i = 0; i < 3; ++i) Tri(cr, x, base - 0.2 * s - i * 0.35 * s, (0.9 - i * 0.22) * s, 0.6 * s, c);
}

void Flower(cairo_t* cr, double x, double y, double r, Rgb petal) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    cairo_new_path(cr);
    cairo_arc(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.8, 0, 2 * M_PI);
    Fill(cr, petal, 0.9);
  }
  // Drawn last to close the hole in the middle: petals centred at distance r with radius 0.8r stop
  // 0.2r short of the centre.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
  Fill(cr, Hex(0xFFE27A));
}

// Ten corners, 36 degrees apart, alternate between r and 0.45r, starting straight up. After
// cairo_new_path the first cairo_line_to acts as a move, so the loop needs no special first step.
void Star(cairo_t* cr, double x, double y, double r, Rgb c, double a) {
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double ang = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
    cairo_line_to(cr, x + rr * std::cos(ang), y + rr * std::sin(ang));
  }
  cairo_close_path(cr);
  Fill(cr, c, a);
}

void DrawMeadow(cairo_t* cr, const regions::Region& r) {
  Sun(cr, 2.6, -5.9, 0.5, Hex(0xFFE69A));
  Cloud(cr, -2.4, -5.8, 1.2);
  Cloud(cr, 0.6, -6.3, 0.9);
  // The paler row is painted before the darker one so that it reads as the farther ridge; the
  // other scenes with two rows keep the same order.
  Hills(cr, 5.0, 0.35, 1.5, 0.4, Lighten(Hex(r.shade), 0.3));
  Hills(cr, 5.8, 0.25, 2.2, 1.8, Hex(r.shade));
  Dice d(11);
  for (int i = 0; i < 14; ++i) Flower(cr, d.Uniform(kLeft, kRight), d.Uniform(6.0, 6.8), 0.09, Hex(r.accent));
}

void DrawForest(cairo_t* cr, const regions::Region& r) {
  Sun(cr, -2.5, -6.0, 0.4, Hex(0xFFF1B8));
  // The sizes cycle through 1.3, 1.6 and 1.9. The largest trees are 2.85 tall on feet at -4.6, so
  // their tips pass the top edge at -7 and are cut off there.
  for (int i = 0; i < 9; ++i) Pine(cr, kLeft + 0.2 + i * 0.95, -4.6, 1.3 + 0.3 * (i % 3), Lighten(Hex(r.shade), 0.35));
  Hills(cr, 5.2, 0.2, 1.0, 0.0, Lighten(Hex(r.shade), 0.2));
  for (int i = 0; i < 8; ++i) Pine(cr, kLeft + 0.5 + i * 1.05, 6.6, 1.5 + 0.25 * (i % 2), Hex(r.shade));
}

void DrawBeach(cairo_t* cr, const regions::Region& r) {
  Sun(cr, 2.4, -5.8, 0.55, Hex(0xFFE08A));
  Cloud(cr, -2.0, -6.1, 1.0);
  // The sea's horizon and the waves that lap the sand.
  cairo_new_path(cr);
  cairo_rectangle(cr, kLeft, 4.6, kWidth, 1.0);
  Fill(cr, Hex(r.accent));
  // Each wave is filled to the bottom, so the white builds up towards the shore, covering about
  // 0.35, 0.58 and then 0.73. The sand must follow, as it hides everything below the last strip of
  // foam.
  for (int i = 0; i < 3; ++i) Hills(cr, 5.4 + i * 0.12, 0.08, 6, i * 1.3, {1, 1, 1}, 0.35);
  Hills(cr, 5.8, 0.1, 1.2, 0.8, Hex(r.ground));
  // A palm on the left.
  cairo_new_path(cr);
  cairo_move_to(cr, -3.2, 6.8);
  cairo_curve_to(cr, -3.0, 5.8, -2.6, 5.2, -2.4, 4.4);
  cairo_set_line_width(cr, 0.16);
  SetSource(cr, Hex(0xB88A5A));
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    // The angles run from -180 to -20 degrees in steps of 40, which with y downward is the upper
    // side of the trunk's end at (-2.4, 4.4).
    const double a = -M_PI + i * M_PI / 4.5;
    cairo_new_path(cr);
    Ellipse(cr, -2.4 + 0.5 * std::cos(a), 4.4 + 0.25 * std::sin(a), 0.55, 0.13);
    Fill(cr, Hex(0x6DBF7A));
  }
  Dice d(5);
  for (int i = 0; i < 6; ++i) Star(cr, d.Uniform(-1, 3.6), d.Uniform(6.2, 6.8), 0.12, Hex(0xF5A98A), 0.9);
}

void DrawDesert(cairo_t* cr, const regions::Region& r) {
  Sun(cr, -2.2, -5.7, 0.7, Hex(0xFFD27A));
  Tri(cr, 1.8, -4.6, 2.4, 1.3, Lighten(Hex(r.shade), 0.3));
  Tri(cr, 3.2, -4.6, 1.6, 0.9, Lighten(Hex(r.shade), 0.15));
  Hills(cr, 5.0, 0.3, 1.3, 2.0, Lighten(Hex(r.shade), 0.25));
  Hills(cr, 5.9, 0.25, 0.9, 0.3, Hex(r.shade));
  // Two cacti.
  for (double x : {-2.6, 2.4}) {
    const Rgb g = Hex(0x7FA86A);
    cairo_new_path(cr);
    RoundedRect(cr, x - 0.13, 5.2, 0.26, 1.4, 0.13);
    RoundedRect(cr, x - 0.45, 5.5, 0.18, 0.5, 0.09);
    RoundedRect(cr, x + 0.27, 5.35, 0.18, 0.5, 0.09);
    Fill(cr, g);
  }
}

void DrawSnow(cairo_t* cr, const regions::Region& r) {
  Tri(cr, -2.0, -4.4, 4.0, 2.0, Hex(r.accent));
  Tri(cr, 1.8, -4.4, 4.2, 2.4, Lighten(Hex(r.accent), 0.2));
  // A snow cap shares its mountain's tip: -5.9 - 0.9 and -4.4 - 2.4 both give -6.8, and the left
  // pair meets at -6.4. Moving or resizing a mountain means moving its cap too.
  Tri(cr, 1.8, -5.9, 1.05, 0.9, {1, 1, 1}, 0.95);
  Tri(cr, -2.0, -5.5, 0.9, 0.9, {1, 1, 1}, 0.95);
  Hills(cr, 5.2, 0.3, 1.2, 0.6, Hex(0xE3ECF5));
  for (int i = 0; i < 6; ++i) Pine(cr, kLeft + 0.6 + i * 1.4, 6.5, 1.2, Hex(0x7FA3B8));
  Dice d(21);
  // The flakes fall over the whole height; those behind the board are muted by the wash that
  // DrawBackground lays over the scenery.
  for (int i = 0; i < 40; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, d.Uniform(kLeft, kRight), d.Uniform(kTop, kBottom), d.Uniform(0.03, 0.07), 0, 2 * M_PI);
    Fill(cr, {1, 1, 1}, 0.9);
  }
}

void DrawVolcano(cairo_t* cr, const regions::Region& r) {
  cairo_new_path(cr);
  cairo_move_to(cr, -3.6, -4.3);
  cairo_line_to(cr, -0.6, -6.3);
  cairo_line_to(cr, 0.6, -6.3);
  cairo_line_to(cr, 3.8, -4.3);
  cairo_close_path(cr);
  Fill(cr, Lighten(Hex(r.shade), 0.25));
  // The lava at the crater and its smoke.
  Tri(cr, 0.0, -6.3, 1.2, -0.35, Hex(r.accent));
  cairo_new_path(cr);
  cairo_move_to(cr, -0.2, -6.3);
  cairo_curve_to(cr, -0.5, -5.6, 0.1, -5.1, -0.3, -4.4);
  cairo_set_line_width(cr, 0.14);
  SetSource(cr, Hex(r.accent), 0.8);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) Cloud(cr, 0.3 + i * 0.5, -6.7 - i * 0.1, 0.6 + 0.2 * i, 0.45);
  Hills(cr, 5.3, 0.3, 1.5, 1.0, Lighten(Hex(r.shade), 0.15));
  Hills(cr, 6.0, 0.2, 2.0, 0.0, Hex(r.shade));
  Dice d(7);
  for (int i = 0; i < 10; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, d.Uniform(kLeft, kRight), d.Uniform(5.8, 6.9), 0.05, 0, 2 * M_PI);
    Fill(cr, Hex(r.accent), 0.8);
  }
}

void DrawNight(cairo_t* cr, const regions::Region& r) {
  Dice d(3);
  // 45 is the number of tries, not of stars: a try that lands within 4.2 of the middle draws
  // nothing.
  for (int i = 0; i < 45; ++i) {
    const double y = d.Uniform(kTop, kBottom);
    if (std::abs(y) < 4.2) continue;  // the board's band stays clear
    Star(cr, d.Uniform(kLeft, kRight), y, d.Uniform(0.04, 0.1), Hex(r.accent), 0.9);
  }
  // The crescent moon.
  cairo_new_path(cr);
  cairo_arc(cr, 2.4, -5.8, 0.55, 0, 2 * M_PI);
  Fill(cr, Hex(r.accent));
  // The crescent is a bite taken out by a second disc in the plain sky colour. That disc reaches
  // past the moon's rim, so it blends in only near the top, where the backdrop is still close to
  // that colour. It also has to come after the stars, to cover those in the dark part.
  cairo_new_path(cr);
  cairo_arc(cr, 2.65, -5.95, 0.45, 0, 2 * M_PI);
  Fill(cr, Hex(r.sky));
  Hills(cr, 5.6, 0.3, 1.2, 0.5, Hex(r.shade));
  for (int i = 0; i < 5; ++i) {  // lit windows of a far village
    cairo_new_path(cr);
    cairo_rectangle(cr, -3.0 + i * 1.3, 6.2, 0.14, 0.18);
    Fill(cr, Hex(r.accent), 0.8);
  }
}

void DrawCandy(cairo_t* cr, const regions::Region& r) {
  Cloud(cr, -2.3, -6.0, 1.1, 0.9);
  Cloud(cr, 1.9, -6.3, 0.9, 0.9);
  // Lollipops on sticks, behind a row of pink icing hills.
  for (int i = 0; i < 4; ++i) {
    const double x = -3.0 + i * 2.0, y = 4.9 + 0.2 * (i % 2);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 0.04, y, 0.08, 1.6);
    Fill(cr, {1, 1, 1});
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 0.42, 0, 2 * M_PI);
    Fill(cr, i % 2 ? Hex(r.shade) : Hex(r.accent));
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 0.22, 0, 2 * M_PI);
    Fill(cr, {1, 1, 1}, 0.6);
  }
  // These hills are drawn after the lollipops to hide the feet of the sticks, which end at 6.5 and
  // 6.7.
  Hills(cr, 5.9, 0.25, 2.5, 0.0, Lighten(Hex(r.accent), 0.35));
  Dice d(9);
  for (int i = 0; i < 18; ++i) {  // sprinkles
    // Half a turn is enough for the angle, since a plain line looks the same from either end.
    const double x = d.Uniform(kLeft, kRight), y = d.Uniform(6.3, 6.9), a = d.Uniform(0, M_PI);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 0.15 * std::cos(a), y + 0.15 * std::sin(a));
    cairo_set_line_width(cr, 0.05);
    SetSource(cr, PieceColor(i % kPieceColors), 0.7);
    cairo_stroke(cr);
  }
}

void DrawUnderwater(cairo_t* cr, const regions::Region& r) {
  for (int i = 0; i < 5; ++i) {  // light from the surface
    cairo_new_path(cr);
    cairo_move_to(cr, -3.5 + i * 1.8, kTop);
    cairo_line_to(cr, -3.0 + i * 1.8, kTop);
    // The beams widen from 0.5 to 1.0 and stop at -3.5, where the wash is already about half
    // opaque and softens the cut end.
    cairo_line_to(cr, -2.0 + i * 1.8, -3.5);
    cairo_line_to(cr, -3.0 + i * 1.8, -3.5);
    cairo_close_path(cr);
    Fill(cr, {1, 1, 1}, 0.12);
  }
  Dice d(13);
  for (int i = 0; i < 16; ++i) {
    const double y = d.Uniform(kTop, kBottom);
    if (std::abs(y) < 4.2) continue;
    cairo_new_path(cr);
    cairo_arc(cr, d.Uniform(kLeft, kRight), y, d.Uniform(0.05, 0.13), 0, 2 * M_PI);
    SetSource(cr, {1, 1, 1}, 0.6);
    cairo_set_line_width(cr, 0.025);
    cairo_stroke(cr);
  }
  Hills(cr, 5.9, 0.2, 1.5, 0.2, Hex(0xD9C99A));
  for (int i = 0; i < 6; ++i) {  // seaweed
    const double x = -3.4 + i * 1.35;
    cairo_new_path(cr);
    cairo_move_to(cr, x, 6.5);
    cairo_curve_to(cr, x - 0.3, 5.9, x + 0.3, 5.5, x, 4.8 + 0.2 * (i % 3));
    cairo_set_line_width(cr, 0.12);
    SetSource(cr, Hex(0x5FA88A));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 3; ++i) {  // coral-coloured fish
    const double x = -2.4 + i * 2.2, y = -5.2 - 0.5 * (i % 2);
    cairo_new_path(cr);
    Ellipse(cr, x, y, 0.3, 0.16);
    Fill(cr, Hex(r.accent));
    // The tail starts at x + 0.24, inside the body that ends at x + 0.3, so the two join without a
    // gap.
    Tri(cr, x + 0.38, y + 0.14, 0.28, 0.28, Hex(r.accent));
  }
}

void DrawCastle(cairo_t* cr, const regions::Region& r) {
  Cloud(cr, -2.6, -6.2, 1.0);
  const Rgb wall = Lighten(Hex(r.shade), 0.35);
  cairo_new_path(cr);
  cairo_rectangle(cr, -2.2, -5.2, 4.4, 1.0);
  for (double x : {-2.4, 1.6}) cairo_rectangle(cr, x, -6.0, 0.8, 1.8);
  cairo_rectangle(cr, -0.4, -6.5, 0.8, 2.3);
  Fill(cr, wall);
  // The roofs sit on the tower tops set above, -6.5 for the middle one and -6.0 for the others,
  // and overhang the 0.8 wide walls by 0.1 on each side. Comparing with 0 is exact because x comes
  // from literals.
  for (double x : {-2.0, 0.0, 2.0}) Tri(cr, x, x == 0 ? -6.5 : -6.0, 1.0, 0.8, Hex(r.accent));
  for (double x : {-1.3, -0.6, 0.6, 1.3}) {  // battlements
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 0.15, -5.4, 0.3, 0.2);
    Fill(cr, wall);
  }
  cairo_new_path(cr);
  RoundedRect(cr, -0.2, -4.9, 0.4, 0.7, 0.2);
  Fill(cr, Darken(wall, 0.3));
  Hills(cr, 5.5, 0.25, 1.0, 1.2, Lighten(Hex(r.shade), 0.2));
  Hills(cr, 6.2, 0.15, 1.8, 0.0, Hex(r.shade));
  Dice d(17);
  for (int i = 0; i < 6; ++i) {  // banners on the lower hills
    const double x = d.Uniform(-3.5, 3.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, 5.6, 0.04, 0.7);
    Fill(cr, Darken(wall, 0.4));
    Tri(cr, x + 0.04, 5.6, 0.0, 0.0, Hex(r.accent));
    cairo_new_path(cr);
    cairo_move_to(cr, x + 0.04, 5.6);
    cairo_line_to(cr, x + 0.4, 5.72);
    cairo_line_to(cr, x + 0.04, 5.84);
    // The pennant's path is left open; cairo_fill closes it.
    Fill(cr, Hex(r.accent));
  }
}

using SceneryFn = void (*)(cairo_t*, const regions::Region&);
// Indexed by region number, so the order must follow regions::kRegions. The assertion below
// compares only the lengths and would not notice two swapped scenes.
constexpr SceneryFn kScenery[] = {DrawMeadow, DrawForest,  DrawBeach, DrawDesert,     DrawSnow,
                                  DrawVolcano, DrawNight, DrawCandy, DrawUnderwater, DrawCastle};
static_assert(std::size(kScenery) == regions::kRegions.size());

// Paints back to front: sky, scenery, then the wash, which must come last to mute what reaches
// into the middle. `region` indexes both kRegions and kScenery, so it has to be a valid index of
// them.
void DrawBackground(Canvas& c, int region) {
  cairo_t* cr = c.cr();
  const regions::Region& r = regions::kRegions[static_cast<size_t>(region)];
  const Rgb sky = Hex(r.sky), ground = Hex(r.ground);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, kTop, 0, kBottom);
  AddStop(g, 0, sky);
  AddStop(g, 0.55, Mix(sky, ground, 0.35));
  AddStop(g, 1, ground);
  cairo_rectangle(cr, kLeft, kTop, kWidth, kHeight);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so ours can be dropped here.
  cairo_pattern_destroy(g);
  kScenery[region](cr, r);
  // The board's band: a soft wash of the backdrop's own middle colour, strongest where
  // the pieces sit, so no scenery competes with them.
  const Rgb middle = Mix(sky, ground, 0.4);
  cairo_pattern_t* wash = cairo_pattern_create_linear(0, -4.8, 0, 4.8);
  AddStop(wash, 0, middle, 0.0);
  // The stops are fractions of the 9.6 high band: 0.18 is y = -3.07 and 0.82 is y = 3.07. Between
  // them the wash stays at 0.7, and it fades to nothing at ±4.8 so that no edge shows.
  AddStop(wash, 0.18, middle, 0.7);
  AddStop(wash, 0.82, middle, 0.7);
  AddStop(wash, 1, middle, 0.0);
  cairo_rectangle(cr, kLeft, -4.8, kWidth, 9.6);
  cairo_set_source(cr, wash);
  cairo_fill(cr);
  cairo_pattern_destroy(wash);
}

}  // namespace

// Adds one entry per region, named from its id. Nothing is painted here; each entry carries a
// function that draws when called. It captures `i` by value because it outlives the loop.
void AddBackgrounds(Catalogue& out) {
  for (int i = 0; i < static_cast<int>(regions::kRegions.size()); ++i)
    out.push_back({"bg_" + std::string(regions::kRegions[static_cast<size_t>(i)].id), kWidth, kHeight,
                   [i](Canvas& c) { DrawBackground(c, i); }});
}

}  // namespace artgen
