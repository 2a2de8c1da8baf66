#include "voice.h"

#include <cmath>
#include <numbers>

#include "filter.h"
#include "noise.h"

namespace soundgen {

namespace {

/// Pitch at `t` for an exponential glide from `from` to `to` over `time`.
double GlideHz(double from, double to, double time, double t) {
  if (to <= 0.0) return from;
  if (time <= 0.0 || t >= time) return t >= time ? to : from;
  return from * std::pow(to / from, t / time);
}

}  // namespace

Mono Render(const Tone& tone) {
  Mono out(Samples(tone.env.length));
  Oscillator carrier(tone.wave);
  Oscillator modulator(Wave::Sine);
  Oscillator vibrato(Wave::Sine);
  OnePole lowPass(OnePole::Mode::LowPass, tone.lowPassHz > 0.0 ? tone.lowPassHz : 20000.0);
  const double glideTime = tone.glide > 0.0 ? tone.glide : tone.env.length;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double hz = GlideHz(tone.hz, tone.endHz, glideTime, t);
    if (tone.vibratoCents > 0.0) {
      hz *= std::pow(2.0, tone.vibratoCents * vibrato.Next(tone.vibratoHz) / 1200.0);
    }
    double sample = 0.0;
    if (tone.fmRatio > 0.0) {
      // Phase modulation of a sine carrier: the index falls off so the
      // attack is bright and the tail is a pure tone.
      const double index = tone.fmIndex * std::exp(-t / tone.fmDecay);
      const double mod = modulator.Next(hz * tone.fmRatio);
      const double phase = carrier.phase();
      carrier.Next(hz);
      sample = std::sin(2.0 * std::numbers::pi * phase + index * mod);
    } else {
      sample = carrier.Next(hz);
    }
    if (tone.lowPassHz > 0.0) sample = lowPass.Process(static_cast<float>(sample));
    out[i] = static_cast<float>(sample * tone.env.Level(t));
  }
  return out;
}

Mono Render(const NoiseHit& hit) {
  Mono out(Samples(hit.env.length));
  Noise noise(hit.seed);
  Svf filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    filter.Set(GlideHz(hit.fromHz, hit.toHz, hit.env.length, t), hit.q);
    const Svf::Out f = filter.Process(noise.Next());
    const float picked = hit.band == NoiseHit::Band::Low    ? f.low
                         : hit.band == NoiseHit::Band::High ? f.high
                                                            : f.band;
    out[i] = static_cast<float>(picked * hit.env.Level(t));
  }
  return out;
}

Mono Bell(double hz, double length, double brightness) {
  // Partials of a free bar (1 : 2.76 : 5.40 : 8.93), each dying faster than
  // the one below it, plus a quiet octave that gives a sweeter, glassy ring.
  struct Partial {
    double ratio;
    double gain;
    double decay;
  };
  const Partial partials[] = {
      {1.0, 1.0, 0.35},
      {2.0, 0.25, 0.18},
      {2.76, 0.45 * brightness, 0.09},
      {5.40, 0.25 * brightness, 0.045},
      {8.93, 0.12 * brightness, 0.025},
  };
  Mono out(Samples(length), 0.0f);
  for (const Partial& p : partials) {
    // Partials above 8 kHz only add hiss and harshness on small speakers.
    if (hz * p.ratio > 8000.0) continue;
    Tone tone;
    tone.hz = hz * p.ratio;
    tone.env = Envelope{.attack = 0.002, .decay = p.decay * (length / 0.6), .length = length, .release = 0.02};
    const Mono partial = Render(tone);
    for (std::size_t i = 0; i < out.size() && i < partial.size(); ++i) {
      out[i] += static_cast<float>(p.gain) * partial[i];
    }
  }
  return out;
}

}  // namespace soundgen
