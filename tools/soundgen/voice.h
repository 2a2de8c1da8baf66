#pragma once
// The building blocks the clip recipes and the music's instruments share:
// a pitched tone with optional glide, vibrato and FM brightness, a filtered
// noise hit, and a struck bell. Each renders one note from silence to silence.
#include <cstdint>

#include "envelope.h"
#include "oscillator.h"
#include "signal.h"

namespace soundgen {

/// One pitched note.
struct Tone {
  Wave wave = Wave::Sine;
  double hz = 440.0;          ///< starting pitch
  double endHz = 0.0;         ///< 0: steady; otherwise an exponential glide to this pitch
  double glide = 0.0;         ///< seconds the glide takes (0: the whole note)
  double vibratoHz = 0.0;
  double vibratoCents = 0.0;
  double fmRatio = 0.0;       ///< modulator / carrier frequency (0: no FM)
  double fmIndex = 0.0;       ///< modulation depth at the start of the note
  double fmDecay = 0.1;       ///< time constant of the depth: bright attack, soft tail
  double lowPassHz = 0.0;     ///< 0: no filter
  Envelope env;
};

/// Renders a tone; its length is the envelope's.
Mono Render(const Tone& tone);

/// One burst of filtered noise: puffs, hisses, crackles and cymbals.
struct NoiseHit {
  std::uint32_t seed = 1;
  double fromHz = 1000.0;     ///< filter centre at the start
  double toHz = 0.0;          ///< 0: fixed centre; otherwise an exponential sweep to this
  double q = 0.7;
  enum class Band { Low, Band, High } band = Band::Band;
  Envelope env;
};

/// Renders a noise hit; its length is the envelope's.
Mono Render(const NoiseHit& hit);

/// A small struck metal bar: a few partials that die away, higher ones
/// first. `brightness` in [0, 1] sets how strong the upper partials are.
Mono Bell(double hz, double length, double brightness);

}  // namespace soundgen
