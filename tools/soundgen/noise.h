#pragma once
// The only source of randomness in the generator. A fixed-seed xorshift of
// our own (not the standard distributions, whose output may differ between
// library versions) keeps every build's files byte-identical.
#include <cstdint>

namespace soundgen {

/// Deterministic white noise and random numbers from a 32-bit seed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

  std::uint32_t NextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

  /// Uniform in [-1, 1): one sample of white noise.
  float Next() { return static_cast<float>(NextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }

  /// Uniform in [lo, hi).
  double Range(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(NextBits() >> 8) / 16777216.0;
  }

 private:
  std::uint32_t state_;
};

}  // namespace soundgen
