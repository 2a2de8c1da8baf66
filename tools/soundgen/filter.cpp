/*
 * Turns cutoffs in hertz into per-sample coefficients and runs samples through two recursive
 * filters. Each Process call advances stored state, so a filter object must be fed one signal, in
 * order.
 */
#include "filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "signal.h"

namespace soundgen {

namespace {

/// Keeps a cutoff inside what the sample rate can represent.
double ClampCutoff(double hz) { return std::clamp(hz, 10.0, 0.45 * kSampleRate); }

}  // namespace

OnePole::OnePole(Mode mode, double cutoffHz) : mode_(mode) { SetCutoff(cutoffHz); }

void OnePole::SetCutoff(double cutoffHz) {
  coeff_ = 1.0 - std::exp(-2.0 * std::numbers::pi * ClampCutoff(cutoffHz) / kSampleRate);
}

float OnePole::Process(float x) {
  state_ += coeff_ * (static_cast<double>(x) - state_);
  if (mode_ == Mode::LowPass) return static_cast<float>(state_);
  // The high-pass is whatever the low-pass state has not followed.
  return static_cast<float>(static_cast<double>(x) - state_);
}

// Must run before Process: with the initial zero coefficients, low and band stay silent. It leaves
// the two integrator states alone, so sweeps continue smoothly.
void Svf::Set(double cutoffHz, double q) {
  g_ = std::tan(std::numbers::pi * ClampCutoff(cutoffHz) / kSampleRate);
  k_ = 1.0 / std::max(q, 0.1);
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

Svf::Out Svf::Process(float x) {
  const double v0 = x;
  const double v3 = v0 - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(v0 - k_ * v1 - v2)};
}

}  // namespace soundgen
