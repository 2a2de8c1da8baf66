/*
 * Renders one note per call by filling a Tone or NoiseHit with an instrument's settings and
 * passing it to Render. Pitched instruments take their frequency from the caller, while drums use
 * fixed ones, so callers may pass zeros. Envelope lengths decide how far a note rings past its
 * held time.
 */
#include "instruments.h"

#include <cmath>

#include "voice.h"

namespace soundgen {

namespace {

Tone Basic(Wave wave, double hz, Envelope env) {
  Tone t;
  t.wave = wave;
  t.hz = hz;
  t.env = env;
  return t;
}

/// Two slightly detuned copies: a chorus that makes a plain wave warm.
Mono Detuned(Tone t, double cents) {
  Tone up = t;
  Tone down = t;
  // Each copy moves by the full `cents`, so 7 puts them 14 cents apart, at about 1.004 and 0.996
  // times the pitch.
  up.hz *= std::pow(2.0, cents / 1200.0);
  down.hz /= std::pow(2.0, cents / 1200.0);
  Mono a = Render(up);
  const Mono b = Render(down);
  // Averaging keeps the pair no louder than one copy's peak.
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) a[i] = 0.5f * (a[i] + b[i]);
  return a;
}

}  // namespace

Mono PlayNote(Instrument instrument, double hz, double seconds) {
  switch (instrument) {
    case Instrument::Pad: {
      // The release begins 0.05 s before the held time ends and the tail runs 0.4 s past it, so
      // successive chords overlap.
      Tone t = Basic(Wave::Triangle, hz,
                     Envelope{.attack = 0.3, .decay = 0.0, .sustain = 1.0, .length = seconds + 0.4, .release = 0.45});
      t.lowPassHz = 1400.0;
      return Detuned(t, 7.0);
    }
    case Instrument::Pluck: {
      // The length is fixed and `seconds` is unused: the note decays toward silence however long
      // it is held.
      Tone t = Basic(Wave::Sine, hz, Envelope{.attack = 0.003, .decay = 0.22, .length = 0.75, .release = 0.1});
      t.fmRatio = 1.0;
      t.fmIndex = 1.0;
      t.fmDecay = 0.07;
      return Render(t);
    }
    case Instrument::Keys: {
      Tone t = Basic(Wave::Sine, hz,
                     Envelope{.attack = 0.004, .decay = 0.14, .sustain = 0.25, .length = seconds + 0.12, .release = 0.1});
      t.fmRatio = 1.0;
      t.fmIndex = 1.2;
      t.fmDecay = 0.06;
      return Render(t);
    }
    case Instrument::Bass: {
      // The release fits inside `seconds`, so bass notes don't overlap the next one. A note of
      // 0.06 s or less would be silent, because its release would start at time zero, where the
      // level is zero.
      Tone t = Basic(Wave::Sine, hz,
                     Envelope{.attack = 0.006, .decay = 0.25, .sustain = 0.55, .length = seconds, .release = 0.06});
      t.fmRatio = 1.0;
      t.fmIndex = 0.9;
      t.fmDecay = 0.12;
      t.lowPassHz = 1100.0;
      return Render(t);
    }
    case Instrument::BellLead: {
      Tone t = Basic(Wave::Sine, hz,
                     Envelope{.attack = 0.008, .decay = 0.35, .sustain = 0.25, .length = seconds + 0.3, .release = 0.3});
      t.fmRatio = 1.0;
      t.fmIndex = 0.7;
      t.fmDecay = 0.15;
      t.vibratoHz = 5.0;
      t.vibratoCents = 7.0;
      return Render(t);
    }
    case Instrument::SoftLead: {
      // The release starts at 92% of the held time: a 0.5 s note begins to fade at 0.46 s and ends
      // at 0.58 s.
      Tone t = Basic(Wave::Triangle, hz,
                     Envelope{.attack = 0.012, .decay = 0.18, .sustain = 0.55, .length = seconds * 0.92 + 0.12, .release = 0.12});
      t.lowPassHz = 2600.0;
      t.vibratoHz = 5.5;
      t.vibratoCents = 9.0;
      return Render(t);
    }
    case Instrument::Kick: {
      Tone t = Basic(Wave::Sine, 120.0, Envelope{.attack = 0.002, .decay = 0.1, .length = 0.3, .release = 0.05});
      t.endHz = 48.0;
      t.glide = 0.07;
      return Render(t);
    }
    case Instrument::Clap: {
      NoiseHit h;
      h.seed = 301;
      h.fromHz = 1700.0;
      h.q = 0.9;
      h.env = Envelope{.attack = 0.002, .decay = 0.06, .length = 0.22, .release = 0.05};
      Mono out = Render(h);
      Tone body = Basic(Wave::Sine, 210.0, Envelope{.attack = 0.001, .decay = 0.03, .length = 0.1, .release = 0.03});
      const Mono b = Render(body);
      // The tone lasts 0.1 s against 0.22 s of noise, so it only thickens the start of the clap.
      for (std::size_t i = 0; i < b.size() && i < out.size(); ++i) out[i] += 0.35f * b[i];
      return out;
    }
    case Instrument::Hat:
    case Instrument::Shaker: {
      const bool hat = instrument == Instrument::Hat;
      NoiseHit h;
      h.seed = hat ? 311 : 312;
      h.fromHz = hat ? 8000.0 : 6000.0;
      // A band rather than a high-pass: the top octave is left out, so the
      // beat ticks softly instead of hissing.
      h.q = 0.6;
      h.env = hat ? Envelope{.attack = 0.001, .decay = 0.018, .length = 0.08, .release = 0.03}
                  : Envelope{.attack = 0.008, .decay = 0.03, .length = 0.12, .release = 0.04};
      return Render(h);
    }
  }
  // Reached only by a value outside the enum, which gives an empty note.
  return {};
}

}  // namespace soundgen
