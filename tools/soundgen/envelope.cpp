/*
 * Computes a voice's gain at a moment: the attack, hold and decay curve, then a release scaled
 * from wherever that curve stood.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

/// Level before the release starts.
double Body(const Envelope& e, double t) {
  if (t <= 0.0) return 0.0;
  if (t < e.attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / e.attack);
  const double sinceHold = t - e.attack - e.hold;
  // Zero decay keeps full level and ignores `sustain`.
  if (sinceHold <= 0.0 || e.decay <= 0.0) return 1.0;
  return e.sustain + (1.0 - e.sustain) * std::exp(-sinceHold / e.decay);
}

}  // namespace

double Envelope::Level(double t) const {
  if (t <= 0.0 || t >= length) return 0.0;
  const double releaseStart = std::max(0.0, length - release);
  if (t < releaseStart) return Body(*this, t);
  const double x = (t - releaseStart) / std::max(release, 1e-9);
  const double left = 1.0 - x;
  // Squaring flattens the end of the fall: halfway through, a quarter remains.
  return Body(*this, releaseStart) * left * left;
}

}  // namespace soundgen
