#pragma once
// Phase-accumulating oscillators. The saw and square are band-limited with
// polyBLEP corrections so high notes do not alias into harsh whistles.

namespace soundgen {

enum class Wave { Sine, Triangle, Saw, Square };

/// One oscillator with its own phase; the frequency may change every sample
/// (glides, vibrato) without a jump in the waveform.
class Oscillator {
 public:
  /// `phase` is in cycles, [0, 1): the sine starts at its zero crossing.
  explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}

  /// The next sample at `hz`, then the phase moves on.
  float Next(double hz);
  /// Current phase in cycles, for phase modulation by another oscillator.
  double phase() const { return phase_; }

 private:
  Wave wave_;
  double phase_;
};

/// Midi note number to frequency (69 is A4 = 440 Hz).
double MidiHz(double note);

}  // namespace soundgen
