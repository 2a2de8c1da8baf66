/*
 * Produces one sample per call from a phase counted in cycles: Next evaluates the waveform at the
 * current phase, then advances it by the frequency over the sample rate and wraps it below one.
 * Frequency affects the step, so a pitch change never makes the phase jump.
 */
#include "oscillator.h"

#include <cmath>
#include <numbers>

#include "signal.h"

namespace soundgen {

namespace {

/// The polyBLEP residual that smooths a step at phase 0 of width `dt`.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::Next(double hz) {
  const double dt = std::fabs(hz) / kSampleRate;
  const double t = phase_;
  double out = 0.0;
  switch (wave_) {
    case Wave::Sine:
      out = std::sin(2.0 * std::numbers::pi * t);
      break;
    case Wave::Triangle:
      // Starts at zero and rises, like the sine.
      out = t < 0.25 ? 4.0 * t : (t < 0.75 ? 2.0 - 4.0 * t : 4.0 * t - 4.0);
      break;
    case Wave::Saw: {
      // The half-cycle offset starts the saw at zero: t = 0 gives u = 0.5, and the jump falls at t
      // = 0.5.
      double u = t + 0.5;
      if (u >= 1.0) u -= 1.0;
      out = 2.0 * u - 1.0 - PolyBlep(u, dt);
      break;
    }
    case Wave::Square: {
      out = t < 0.5 ? 1.0 : -1.0;
      out += PolyBlep(t, dt);
      double u = t + 0.5;
      if (u >= 1.0) u -= 1.0;
      out -= PolyBlep(u, dt);
      break;
    }
  }
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return static_cast<float>(out);
}

double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace soundgen
