#include "platform/random.h"

#include <algorithm>
#include <bit>

namespace engine {

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
  // splitmix64 spreads any seed (0 included) over the whole state, so the
  // generator never starts from the all-zero state it cannot leave.
  uint64_t x = seed;
  for (auto& word : state_) {
    x += 0x9E3779B97F4A7C15ull;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    word = z ^ (z >> 31);
  }
}

uint64_t Random::NextU64() {
  auto& s = state_;
  const uint64_t result = std::rotl(s[1] * 5, 7) * 9;
  const uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = std::rotl(s[3], 45);
  return result;
}

uint32_t Random::Below(uint32_t bound) {
  // Multiply a 32-bit draw by the bound and keep the high half; the few low
  // halves that would favour some results are drawn again (Lemire's method).
  auto draw = [this] { return static_cast<uint32_t>(NextU64() >> 32); };
  uint64_t m = static_cast<uint64_t>(draw()) * bound;
  auto low = static_cast<uint32_t>(m);
  if (low < bound) {
    const uint32_t threshold = (0u - bound) % bound;  // 2^32 mod bound
    while (low < threshold) {
      m = static_cast<uint64_t>(draw()) * bound;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<uint32_t>(m >> 32);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

float Random::Value() {
  // 2^24 + 1 evenly spaced values, 0 and 1 among them; each is exact in a float.
  constexpr uint32_t kSteps = 1u << 24;
  return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) {
  if (min == max) return min;
  const double t = Value();
  const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * t);
  // Rounding must not step outside the range the caller asked for.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace engine
