/*
 * Layers voices into sample buffers and shapes finished ones in place. Mixing either grows the
 * target or wraps around its fixed length, and FinishEffect chains the shaping steps in an order
 * that matters.
 */
#include "signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "filter.h"

namespace soundgen {

namespace {

/// Effects land 3 dB under full scale: loud enough, with room for overlaps.
constexpr double kEffectPeakDb = -3.0;
/// The fade-in is short so attacks stay crisp; the fade-out a little longer.
constexpr double kFadeIn = 0.002;
constexpr double kFadeOut = 0.008;

}  // namespace

std::size_t Samples(double seconds) {
  if (seconds <= 0) return 0;
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

void MixAt(Mono& dst, const Mono& src, double atSeconds, float gain) {
  const std::size_t start = Samples(atSeconds);
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

void MixWrapped(Mono& dst, const Mono& src, std::size_t start, float gain) {
  if (dst.empty()) return;
  const std::size_t n = dst.size();
  // `start` may lie beyond the end: with 100 samples, 250 begins at 50. A source longer than `dst`
  // simply goes round again.
  std::size_t at = start % n;
  for (float s : src) {
    dst[at] += gain * s;
    if (++at == n) at = 0;
  }
}

float Peak(const Mono& m) {
  float peak = 0.0f;
  for (float s : m) peak = std::max(peak, std::fabs(s));
  return peak;
}

void RemoveMean(Mono& m) {
  if (m.empty()) return;
  double sum = 0.0;
  for (float s : m) sum += s;
  const auto mean = static_cast<float>(sum / static_cast<double>(m.size()));
  for (float& s : m) s -= mean;
}

void FadeEdges(Mono& m, double inSeconds, double outSeconds) {
  const std::size_t n = m.size();
  if (n < 2) {
    std::fill(m.begin(), m.end(), 0.0f);
    return;
  }
  // At least one sample avoids a division by zero below, and at most half the buffer keeps a long
  // fade from reaching far into the other one.
  const std::size_t fadeIn = std::clamp<std::size_t>(Samples(inSeconds), 1, n / 2);
  const std::size_t fadeOut = std::clamp<std::size_t>(Samples(outSeconds), 1, n / 2);
  for (std::size_t i = 0; i <= fadeIn && i < n; ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(fadeIn);
    m[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
  }
  for (std::size_t i = 0; i <= fadeOut && i < n; ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(fadeOut);
    m[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
  }
}

void NormalizePeak(Mono& m, double dbfs) {
  const float peak = Peak(m);
  // Silence has no peak to scale by, so it stays as it is.
  if (peak <= 0.0f) return;
  const auto gain = static_cast<float>(std::pow(10.0, dbfs / 20.0) / peak);
  for (float& s : m) s *= gain;
}

void FinishEffect(Mono& m) {
  // A gentle low-cut takes away sub-sonic drift left by pitch drops.
  OnePole lowCut(OnePole::Mode::HighPass, 20.0);
  for (float& s : m) s = lowCut.Process(s);
  // The mean goes before the fades, since subtracting it later would lift the end samples off
  // zero. Scaling comes last because the earlier steps change the peak, and it leaves zeros at
  // zero.
  RemoveMean(m);
  FadeEdges(m, kFadeIn, kFadeOut);
  NormalizePeak(m, kEffectPeakDb);
}

}  // namespace soundgen
