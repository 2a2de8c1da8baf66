// The sparkles that burst now and then on the scenery around the board: a
// soft glow with a bright four-pointed star and a few small twinkles around
// it, in three tints so neighbouring bursts differ.
#include <cmath>
#include <string>

#include "canvas.h"
#include "sprite.h"

namespace artgen {

namespace {

void DrawSparkleBurst(Canvas& c, Rgb tint, unsigned seed) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2;
  FillRadialDisc(cr, 0, 0, r * 0.75, {{0.0, Lighten(tint, 0.4), 0.9}, {0.35, tint, 0.45}, {1.0, tint, 0}});
  // A darker rim under the star keeps it readable on the pale sky and grass.
  Twinkle(cr, 0, 0, r * 0.7, 0.55, Darken(tint, 0.45));
  Twinkle(cr, 0, 0, r * 0.62, 1.0, Lighten(tint, 0.35));
  Twinkle(cr, 0, 0, r * 0.3, 1.0);
  Dice dice(seed);
  for (int i = 0; i < 5; ++i) {
    const double angle = 2 * M_PI * (i + dice.Uniform(0.1, 0.5)) / 5;
    const double d = r * dice.Uniform(0.55, 0.85);
    Twinkle(cr, d * std::cos(angle), d * std::sin(angle), r * dice.Uniform(0.1, 0.18), 0.9, Lighten(tint, 0.5));
  }
}

}  // namespace

void AddSparkles(Catalogue& out) {
  struct Tint {
    const char* name;
    unsigned rgb;
  };
  unsigned seed = 11;
  for (const Tint& t : {Tint{"fx_sparkle_gold", 0xFFD35C}, Tint{"fx_sparkle_blue", 0x8FD8FF},
                        Tint{"fx_sparkle_pink", 0xFF9AD5}}) {
    const Rgb tint = Hex(t.rgb);
    const unsigned s = seed++;
    out.push_back({t.name, 1.0, 1.0, [tint, s](Canvas& c) { DrawSparkleBurst(c, tint, s); }});
  }
}

}  // namespace artgen
