#pragma once
// The level generator's random numbers. Every draw is defined here, bit for bit
// (SplitMix64), so a seed makes the same levels with any compiler and library:
// the standard distributions are free to differ between implementations.
#include <cstdint>
#include <vector>

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  /// A seed made of several numbers (the map's seed, a level, an attempt).
  static uint64_t Mix(uint64_t a, uint64_t b, uint64_t c = 0) {
    Rng r(a ^ 0x6a09e667f3bcc909ull);
    r.state_ ^= b * 0x9e3779b97f4a7c15ull;
    r.Next();
    r.state_ ^= c * 0xbf58476d1ce4e5b9ull;
    return r.Next();
  }

  uint64_t Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

  /// A whole number in [0, n); 0 when n is 0 or less.
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  /// A whole number in [lo, hi].
  int Between(int lo, int hi) { return hi <= lo ? lo : lo + Below(hi - lo + 1); }
  /// True with a chance of `percent` in 100.
  bool Chance(int percent) { return Below(100) < percent; }

  template <typename T>
  const T& Pick(const std::vector<T>& v) {
    return v[static_cast<size_t>(Below(static_cast<int>(v.size())))];
  }

  /// An index drawn with the given weights (all 0: index 0).
  int Weighted(const std::vector<int>& weights) {
    int total = 0;
    for (int w : weights) total += w > 0 ? w : 0;
    int x = Below(total);
    for (size_t i = 0; i < weights.size(); ++i) {
      if (weights[i] <= 0) continue;
      if (x < weights[i]) return static_cast<int>(i);
      x -= weights[i];
    }
    return 0;
  }

  template <typename T>
  void Shuffle(std::vector<T>& v) {
    for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(Below(static_cast<int>(i)))]);
  }

 private:
  uint64_t state_;
};
