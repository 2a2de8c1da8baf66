#pragma once
// The one random source of the game. Every draw (piece colours, reshuffles,
// the wheel...) goes through it, so a run started with the same seed replays
// exactly. The generator is our own (xoshiro256** seeded by splitmix64)
// rather than a std:: distribution, whose output differs between standard
// libraries: a seed must mean the same game on every build.
#include <array>
#include <cstdint>

namespace engine {

class Random {
 public:
  /// Seeded at once: an unseeded source still replays (as seed 1).
  explicit Random(uint64_t seed = 1);

  /// Restarts the sequence; the same seed always gives the same draws.
  void Seed(uint64_t seed);

  /// The raw 64-bit draw the others are built on.
  uint64_t NextU64();

  /// Uniform integer in [min, max): the maximum is excluded, as the game's
  /// index picks expect. An empty range (max <= min) gives min.
  int Range(int min, int max);

  /// Uniform float in [min, max], both ends included.
  float Range(float min, float max);

  /// Uniform in [0, 1], both ends included.
  float Value();

 private:
  /// Unbiased integer in [0, bound); bound > 0.
  uint32_t Below(uint32_t bound);

  std::array<uint64_t, 4> state_{};
};

}  // namespace engine
