#include "clips.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "noise.h"
#include "voice.h"

// Each recipe layers a few voices on a timeline. Levels inside a recipe are
// relative: FinishEffect brings every clip to the same peak afterwards.

namespace soundgen {

namespace {

/// A struck shape: quick rise, exponential fall with time constant `decay`,
/// and a last fade long enough that a ringing tail dies away naturally.
Envelope Strike(double attack, double decay, double length) {
  return Envelope{.attack = attack, .decay = decay, .length = length, .release = std::min(0.12, 0.25 * length)};
}

Tone Note(Wave wave, double hz, Envelope env) {
  Tone t;
  t.wave = wave;
  t.hz = hz;
  t.env = env;
  return t;
}

Tone Glide(Tone t, double toHz, double time) {
  t.endHz = toHz;
  t.glide = time;
  return t;
}

Tone Fm(Tone t, double ratio, double index, double decay) {
  t.fmRatio = ratio;
  t.fmIndex = index;
  t.fmDecay = decay;
  return t;
}

NoiseHit Hiss(std::uint32_t seed, double fromHz, double toHz, double q, Envelope env) {
  NoiseHit h;
  h.seed = seed;
  h.fromHz = fromHz;
  h.toHz = toHz;
  h.q = q;
  h.env = env;
  return h;
}

/// A soft marimba-like note: FM with a woody overtone that dies quickly.
Mono Mallet(double hz, double length) {
  return Render(Fm(Note(Wave::Sine, hz, Strike(0.002, 0.09, length)), 4.0, 0.9, 0.03));
}

/// A mellow electric-piano note for the jingles.
Mono Keys(double hz, double decay, double length) {
  return Render(Fm(Note(Wave::Sine, hz, Strike(0.004, decay, length)), 1.0, 1.3, 0.12));
}

// ---- interface ---------------------------------------------------------

/// A button press: a tiny bright tick over a short woody body.
Mono Click() {
  Mono out;
  MixAt(out, Render(Glide(Note(Wave::Sine, 2100.0, Strike(0.001, 0.012, 0.06)), 1500.0, 0.02)), 0.0, 0.7f);
  MixAt(out, Render(Glide(Note(Wave::Sine, 720.0, Strike(0.001, 0.02, 0.07)), 520.0, 0.03)), 0.0, 0.6f);
  return out;
}

/// A window sliding in or out: filtered air that sweeps up (opening) or down.
Mono Swish(bool opening) {
  Mono out;
  const double from = opening ? 450.0 : 2800.0;
  const double to = opening ? 2800.0 : 420.0;
  const double swell = opening ? 0.13 : 0.05;
  Envelope env{.attack = swell, .decay = 0.07, .length = opening ? 0.32 : 0.27, .release = 0.04};
  MixAt(out, Render(Hiss(opening ? 11u : 12u, from, to, 1.4, env)), 0.0, 1.0f);
  // A faint airy tone under the noise gives the motion a direction.
  Tone whistle = Glide(Note(Wave::Sine, from * 0.5, env), to * 0.5, env.length);
  MixAt(out, Render(whistle), 0.0, 0.08f);
  return out;
}

/// A piece landing: a soft rounded plop.
Mono Drop() {
  Mono out;
  MixAt(out, Render(Glide(Note(Wave::Sine, 420.0, Strike(0.002, 0.05, 0.18)), 160.0, 0.08)), 0.0, 1.0f);
  NoiseHit tap = Hiss(21u, 900.0, 0.0, 0.7, Strike(0.001, 0.008, 0.03));
  tap.band = NoiseHit::Band::Low;
  MixAt(out, Render(tap), 0.0, 0.5f);
  return out;
}

/// Few moves left: two quick mallet notes, noticeable but friendly.
Mono Alert() {
  Mono out;
  MixAt(out, Mallet(880.0, 0.2), 0.0, 1.0f);
  MixAt(out, Mallet(880.0, 0.26), 0.14, 0.9f);
  return out;
}

/// Little time left: a clock's tick-tock, twice.
Mono TimeOut() {
  Mono out;
  const double hz[] = {1320.0, 990.0, 1320.0, 990.0};
  for (int i = 0; i < 4; ++i) {
    const double at = 0.004 + 0.15 * i;
    MixAt(out, Render(Fm(Note(Wave::Sine, hz[i], Strike(0.0015, 0.022, 0.08)), 1.5, 0.8, 0.01)), at, 0.9f);
    NoiseHit knock = Hiss(31u + static_cast<std::uint32_t>(i), hz[i] * 2.0, 0.0, 2.0, Strike(0.0015, 0.004, 0.02));
    MixAt(out, Render(knock), at, 0.25f);
  }
  return out;
}

/// A star of the level-complete window: a bell that climbs with the index.
Mono Star(int index) {
  const double notes[] = {1046.5, 1318.5, 1568.0};  // C6, E6, G6
  const double hz = notes[index];
  Mono out;
  MixAt(out, Bell(hz, 0.55, 0.55), 0.0, 1.0f);
  MixAt(out, Bell(hz * 2.0, 0.35, 0.3), 0.05, 0.22f);
  return out;
}

/// Out of moves or time: a gentle "oh-oh" (0) and the final, longer
/// falling phrase of the failed window (1).
Mono GameOver(int index) {
  Mono out;
  if (index == 0) {
    Tone first = Note(Wave::Triangle, 784.0, Strike(0.01, 0.12, 0.2));
    first.lowPassHz = 2200.0;
    MixAt(out, Render(first), 0.0, 0.8f);
    Tone second = Glide(Note(Wave::Triangle, 659.3, Strike(0.01, 0.22, 0.42)), 622.3, 0.42);
    second.lowPassHz = 2200.0;
    MixAt(out, Render(second), 0.17, 0.9f);
    return out;
  }
  const double notes[] = {784.0, 659.3, 587.3, 523.3};  // G5 E5 D5 C5
  const double starts[] = {0.0, 0.18, 0.36, 0.56};
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    Tone t = Fm(Note(Wave::Sine, notes[i], Strike(0.006, last ? 0.45 : 0.16, last ? 0.75 : 0.3)), 1.0, 0.9, 0.1);
    if (last) {
      t.vibratoHz = 5.0;
      t.vibratoCents = 12.0;
    }
    MixAt(out, Render(t), starts[i], last ? 1.0f : 0.85f);
  }
  return out;
}

/// Gems spent: the classic coin, a short note and a fourth above that rings.
Mono Cash() {
  Mono out;
  MixAt(out, Render(Fm(Note(Wave::Sine, 987.8, Strike(0.002, 0.05, 0.07)), 1.0, 1.4, 0.2)), 0.0, 0.55f);
  MixAt(out, Render(Fm(Note(Wave::Sine, 1318.5, Strike(0.002, 0.16, 0.4)), 1.0, 1.4, 0.12)), 0.065, 0.55f);
  MixAt(out, Bell(2637.0, 0.35, 0.3), 0.065, 0.2f);
  return out;
}

// ---- board -------------------------------------------------------------

/// A plain piece cleared: one of several soft bubble pops. Pitches come from
/// a major pentatonic scale, so any pops that overlap sound consonant.
Mono Destroy(int index) {
  const double notes[] = {523.3, 587.3, 659.3, 784.0, 880.0};  // C5 D5 E5 G5 A5
  const double hz = notes[index];
  Mono out;
  // A bubble's pitch rises as it closes; each pop rises by a different amount.
  const double rise = 1.25 + 0.08 * index;
  Tone pop = Glide(Note(Wave::Sine, hz / rise, Strike(0.001, 0.03 + 0.004 * index, 0.11)), hz * 1.05, 0.035);
  if (index % 2 == 1) pop = Fm(pop, 2.0, 0.5, 0.02);
  MixAt(out, Render(pop), 0.0, 1.0f);
  NoiseHit tick = Hiss(41u + static_cast<std::uint32_t>(index), hz * 3.0, 0.0, 1.0, Strike(0.0008, 0.004, 0.015));
  MixAt(out, Render(tick), 0.0, 0.15f);
  return out;
}

/// A striped piece firing a line: a bright zap that drops away.
Mono StrippedExplosion() {
  Mono out;
  Tone zap = Glide(Note(Wave::Saw, 1800.0, Strike(0.002, 0.11, 0.34)), 220.0, 0.26);
  zap.lowPassHz = 2600.0;
  MixAt(out, Render(zap), 0.0, 0.45f);
  MixAt(out, Render(Hiss(51u, 4200.0, 600.0, 1.0, Strike(0.002, 0.07, 0.3))), 0.0, 0.6f);
  return out;
}

/// A block layer breaking: a few crunchy grains over a low knock.
Mono BlockDestroy() {
  Mono out;
  const double centres[] = {1800.0, 2600.0, 1300.0};
  const double times[] = {0.0, 0.022, 0.05};
  for (int i = 0; i < 3; ++i) {
    NoiseHit grain = Hiss(61u + static_cast<std::uint32_t>(i), centres[i], 0.0, 1.6, Strike(0.0008, 0.018, 0.08));
    MixAt(out, Render(grain), times[i], i == 0 ? 1.0f : 0.7f);
  }
  MixAt(out, Render(Glide(Note(Wave::Sine, 230.0, Strike(0.001, 0.04, 0.16)), 140.0, 0.1)), 0.0, 0.8f);
  return out;
}

/// A swap that makes no line: a soft, low "uh-uh".
Mono WrongMatch() {
  Mono out;
  Tone first = Note(Wave::Triangle, 329.6, Strike(0.008, 0.06, 0.11));
  first.lowPassHz = 1400.0;
  MixAt(out, Render(first), 0.0, 1.0f);
  Tone second = Glide(Note(Wave::Triangle, 261.6, Strike(0.008, 0.08, 0.17)), 246.9, 0.17);
  second.lowPassHz = 1400.0;
  MixAt(out, Render(second), 0.12, 1.0f);
  return out;
}

/// No move left, the board reshuffles: a flurry like shuffled cards over a
/// soft falling "hmm".
Mono NoMatch() {
  Mono out;
  Noise timing(71u);
  double at = 0.0;
  for (std::uint32_t i = 0; i < 12; ++i) {
    const double arch = std::sin(std::numbers::pi * (static_cast<double>(i) + 0.5) / 12.0);
    NoiseHit grain = Hiss(80u + i, timing.Range(1500.0, 3500.0), 0.0, 2.0, Strike(0.001, 0.01, 0.04));
    MixAt(out, Render(grain), at, static_cast<float>(0.3 + 0.7 * arch));
    at += timing.Range(0.03, 0.05);
  }
  Tone hum = Glide(Note(Wave::Sine, 520.0, Envelope{.attack = 0.08, .decay = 0.3, .length = 0.62, .release = 0.1}), 390.0, 0.6);
  hum.vibratoHz = 6.0;
  hum.vibratoCents = 15.0;
  MixAt(out, Render(hum), 0.0, 0.35f);
  return out;
}

/// A striped piece or colour bomb appears: a rising, wobbling bloop with a glint.
Mono AppearStripedColorBomb() {
  Mono out;
  Tone bloop = Glide(Note(Wave::Sine, 500.0, Strike(0.004, 0.1, 0.32)), 1500.0, 0.14);
  bloop.vibratoHz = 11.0;
  bloop.vibratoCents = 30.0;
  MixAt(out, Render(bloop), 0.0, 1.0f);
  MixAt(out, Bell(1500.0, 0.3, 0.4), 0.1, 0.4f);
  return out;
}

/// A package appears: a springy pop-in.
Mono AppearPackage() {
  Mono out;
  Tone boing = Fm(Glide(Note(Wave::Sine, 220.0, Strike(0.003, 0.1, 0.3)), 440.0, 0.06), 2.0, 0.8, 0.05);
  boing.vibratoHz = 17.0;
  boing.vibratoCents = 60.0;
  MixAt(out, Render(boing), 0.0, 1.0f);
  return out;
}

/// A package bursts: a rounded mid "pomf" and a puff of air.
Mono DestroyPackage() {
  Mono out;
  MixAt(out, Render(Glide(Note(Wave::Sine, 300.0, Strike(0.002, 0.07, 0.3)), 110.0, 0.1)), 0.0, 1.0f);
  MixAt(out, Render(Hiss(91u, 1200.0, 400.0, 0.8, Strike(0.002, 0.06, 0.3))), 0.0, 0.7f);
  return out;
}

/// The big blast after packages and boosters: a low, soft boom.
Mono Explosion() {
  Mono out;
  MixAt(out, Render(Glide(Note(Wave::Sine, 95.0, Strike(0.003, 0.18, 0.6)), 38.0, 0.25)), 0.0, 1.0f);
  NoiseHit rumble = Hiss(101u, 1800.0, 200.0, 0.7, Strike(0.002, 0.12, 0.55));
  rumble.band = NoiseHit::Band::Low;
  MixAt(out, Render(rumble), 0.0, 0.9f);
  return out;
}

/// A colour bomb fires: a descending cascade of bells on a whoosh.
Mono ColorBombExpl() {
  Mono out;
  const double notes[] = {2093.0, 1568.0, 1318.5, 1046.5, 784.0};  // C7 G6 E6 C6 G5
  for (int i = 0; i < 5; ++i) MixAt(out, Bell(notes[i], 0.4, 0.5), 0.06 * i, 0.5f);
  NoiseHit whoosh = Hiss(111u, 6000.0, 800.0, 0.9, Envelope{.attack = 0.05, .decay = 0.25, .length = 0.75, .release = 0.1});
  MixAt(out, Render(whoosh), 0.0, 0.3f);
  MixAt(out, Render(Glide(Note(Wave::Sine, 150.0, Strike(0.003, 0.12, 0.4)), 60.0, 0.2)), 0.0, 0.5f);
  return out;
}

// ---- boosters and goals ------------------------------------------------

/// The bomb booster is placed: a fizzing fuse that builds up.
Mono BoostBomb() {
  Mono out;
  Envelope fuseEnv{.attack = 0.25, .decay = 0.0, .sustain = 1.0, .length = 0.42, .release = 0.12};
  MixAt(out, Render(Hiss(121u, 3000.0, 6000.0, 1.2, fuseEnv)), 0.0, 0.5f);
  Noise sparks(122u);
  for (std::uint32_t i = 0; i < 9; ++i) {
    const double at = sparks.Range(0.02, 0.36);
    NoiseHit crackle = Hiss(130u + i, sparks.Range(2000.0, 5000.0), 0.0, 2.5, Strike(0.0005, 0.004, 0.015));
    MixAt(out, Render(crackle), at, static_cast<float>(sparks.Range(0.5, 1.0)));
  }
  MixAt(out, Render(Glide(Note(Wave::Sine, 200.0, fuseEnv), 600.0, 0.42)), 0.0, 0.2f);
  return out;
}

/// The colour-change booster: a quick upward sparkle, like a magic wand.
Mono BoostColorReplace() {
  Mono out;
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};  // C6 E6 G6 C7
  for (int i = 0; i < 4; ++i) MixAt(out, Bell(notes[i], 0.4, 0.5), 0.05 * i, 0.5f + 0.1f * static_cast<float>(i));
  NoiseHit shimmer = Hiss(141u, 7000.0, 0.0, 0.8, Envelope{.attack = 0.08, .decay = 0.15, .length = 0.5, .release = 0.1});
  shimmer.band = NoiseHit::Band::High;
  MixAt(out, Render(shimmer), 0.0, 0.12f);
  return out;
}

/// A star lit on the score bar: a quick upward glint into a high bell.
Mono GetStarIngr() {
  Mono out;
  MixAt(out, Render(Glide(Note(Wave::Sine, 880.0, Strike(0.002, 0.04, 0.09)), 1760.0, 0.07)), 0.0, 0.6f);
  MixAt(out, Bell(1760.0, 0.4, 0.6), 0.06, 1.0f);
  MixAt(out, Bell(2637.0, 0.3, 0.4), 0.1, 0.35f);
  return out;
}

/// Goals reached (0, the banner: a quick bell arpeggio) and the level won
/// (1, the window: a warm "da-da-da-daaa" ending on a full chord).
Mono Complete(int index) {
  Mono out;
  if (index == 0) {
    const double notes[] = {523.3, 659.3, 784.0, 1046.5, 1318.5};  // C5 E5 G5 C6 E6
    for (int i = 0; i < 5; ++i) {
      const bool last = i == 4;
      MixAt(out, Bell(notes[i], last ? 0.6 : 0.35, 0.45), 0.08 * i, last ? 0.9f : 0.7f);
    }
    return out;
  }
  const double notes[] = {523.3, 659.3, 784.0};  // C5 E5 G5
  for (int i = 0; i < 3; ++i) MixAt(out, Keys(notes[i], 0.12, 0.2), 0.12 * i, 0.8f);
  const double chord[] = {523.3, 659.3, 784.0, 1046.5};  // C major, C6 on top
  for (double hz : chord) {
    Tone held = Fm(Note(Wave::Sine, hz, Strike(0.006, 0.5, 0.95)), 1.0, 1.1, 0.15);
    held.vibratoHz = 5.5;
    held.vibratoCents = 8.0;
    MixAt(out, Render(held), 0.38, 0.5f);
  }
  MixAt(out, Bell(2093.0, 0.6, 0.4), 0.38, 0.3f);
  return out;
}

template <int N>
Mono SwishN() { return Swish(N == 0); }
template <int N>
Mono StarN() { return Star(N); }
template <int N>
Mono GameOverN() { return GameOver(N); }
template <int N>
Mono DestroyN() { return Destroy(N); }
template <int N>
Mono CompleteN() { return Complete(N); }

}  // namespace

const std::vector<Clip>& Clips() {
  // Array sizes follow the game's uses: two swishes (open and close), one
  // drop (the game never plays it), three stars, two game-over phrases, five
  // pops drawn at random per cleared piece, two completion jingles.
  static const std::vector<Clip> clips = {
      {"click", Click},
      {"swish_0", SwishN<0>},
      {"swish_1", SwishN<1>},
      {"drop_0", Drop},
      {"alert", Alert},
      {"timeOut", TimeOut},
      {"star_0", StarN<0>},
      {"star_1", StarN<1>},
      {"star_2", StarN<2>},
      {"gameOver_0", GameOverN<0>},
      {"gameOver_1", GameOverN<1>},
      {"cash", Cash},
      {"destroy_0", DestroyN<0>},
      {"destroy_1", DestroyN<1>},
      {"destroy_2", DestroyN<2>},
      {"destroy_3", DestroyN<3>},
      {"destroy_4", DestroyN<4>},
      {"boostBomb", BoostBomb},
      {"boostColorReplace", BoostColorReplace},
      {"explosion", Explosion},
      {"getStarIngr", GetStarIngr},
      {"strippedExplosion", StrippedExplosion},
      {"complete_0", CompleteN<0>},
      {"complete_1", CompleteN<1>},
      {"block_destroy", BlockDestroy},
      {"wrongMatch", WrongMatch},
      {"noMatch", NoMatch},
      {"appearStipedColorBomb", AppearStripedColorBomb},
      {"appearPackage", AppearPackage},
      {"destroyPackage", DestroyPackage},
      {"colorBombExpl", ColorBombExpl},
  };
  return clips;
}

}  // namespace soundgen
