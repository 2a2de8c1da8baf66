#pragma once
// The two filters the recipes use: a one-pole for gentle tone shaping and a
// state-variable filter whose cutoff may move every sample (whooshes, zaps).

namespace soundgen {

/// First-order low- or high-pass: 6 dB per octave, never rings.
class OnePole {
 public:
  enum class Mode { LowPass, HighPass };

  OnePole(Mode mode, double cutoffHz);
  /// Moves the cutoff without touching the filter's memory.
  void SetCutoff(double cutoffHz);
  float Process(float x);

 private:
  Mode mode_;
  double coeff_ = 0.0;
  double state_ = 0.0;
};

/// Trapezoidal state-variable filter: stays stable and click-free while its
/// cutoff sweeps, and gives low, band and high outputs from one state.
class Svf {
 public:
  struct Out {
    float low;
    float band;
    float high;
  };

  /// `q` about 0.7 is flat; higher values ring around the cutoff.
  void Set(double cutoffHz, double q);
  Out Process(float x);

 private:
  double g_ = 0.0;
  double k_ = 1.4;
  double a1_ = 0.0;
  double a2_ = 0.0;
  double a3_ = 0.0;
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

}  // namespace soundgen
