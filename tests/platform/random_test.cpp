#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <vector>

namespace {

using engine::Random;

std::vector<uint64_t> Draws(Random& random, int count) {
  std::vector<uint64_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.NextU64());
  return out;
}

// A seed must give the same game on every build and every machine: recorded
// runs replay from it. These are xoshiro256** outputs seeded by splitmix64
// (splitmix64(0) starts 0xe220a8397b1dcdaf, the published first value).
TEST(RandomTest, SeedGivesAFixedSequence) {
  struct Case {
    uint64_t seed;
    std::vector<uint64_t> first;
  };
  const Case cases[] = {
      {1, {0xb3f2af6d0fc710c5ull, 0x853b559647364ceaull, 0x92f89756082a4514ull, 0x642e1c7bc266a3a7ull}},
      {0, {0x99ec5f36cb75f2b4ull, 0xbf6e1f784956452aull, 0x1a5f849d4933e6e0ull, 0x6aa594f1262d2d2cull}},
  };
  for (const auto& c : cases) {
    Random random(c.seed);
    EXPECT_EQ(Draws(random, 4), c.first) << "seed " << c.seed;
  }
  Random unseeded;
  EXPECT_EQ(Draws(unseeded, 4), cases[0].first) << "the default seed is 1";
}

TEST(RandomTest, SameSeedReplaysAndOtherSeedsDiffer) {
  Random a(42), b(42);
  const auto first = Draws(a, 1000);
  EXPECT_EQ(first, Draws(b, 1000));

  a.Seed(42);  // reseeding restarts the sequence, whatever was drawn before
  EXPECT_EQ(Draws(a, 1000), first);

  for (uint64_t seed : {0ull, 1ull, 43ull, 42ull << 32}) {
    Random other(seed);
    EXPECT_NE(Draws(other, 1000), first) << "seed " << seed;
  }
}

TEST(RandomTest, IntegerRangeExcludesTheMaximum) {
  struct Case {
    int min, max;
  };
  const Case cases[] = {{0, 1}, {0, 6}, {-5, -2}, {-3, 3}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3},
                        {INT_MIN, INT_MAX}};
  Random random(7);
  for (const auto& c : cases) {
    const int64_t span = static_cast<int64_t>(c.max) - c.min;
    std::map<int, int> seen;
    for (int i = 0; i < 20000; ++i) {
      const int v = random.Range(c.min, c.max);
      ASSERT_GE(v, c.min) << c.min << ".." << c.max;
      ASSERT_LT(v, c.max) << c.min << ".." << c.max;
      ++seen[v];
    }
    // Small ranges: every value comes up, the maximum never.
    if (span <= 6) {
      EXPECT_EQ(static_cast<int64_t>(seen.size()), span) << c.min << ".." << c.max;
    }
  }
}

TEST(RandomTest, EmptyIntegerRangeGivesTheMinimum) {
  Random random(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(7, 3), 7);
  EXPECT_EQ(random.Range(-2, -9), -2);
  EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

// A die: over many rolls each face comes up about as often. The bound is
// generous (p < 1e-5 for 5 degrees of freedom) and the seed fixed, so this
// cannot flake; a biased or broken draw lands far above it.
TEST(RandomTest, DieRollsAreEven) {
  Random random(2024);
  constexpr int kRolls = 60000;
  int counts[6] = {};
  for (int i = 0; i < kRolls; ++i) ++counts[random.Range(0, 6)];
  double chiSquare = 0;
  for (int c : counts) {
    const double expected = kRolls / 6.0;
    chiSquare += (c - expected) * (c - expected) / expected;
  }
  EXPECT_LT(chiSquare, 30.0);
}

// With a span of about two thirds of 2^32, reducing a 32-bit draw modulo
// the span would land in the lower half two times in three.
TEST(RandomTest, WideIntegerRangeIsUnbiased) {
  Random random(99);
  constexpr int64_t kSpan = 0xAAAAAAAB;
  const int min = INT_MIN, max = static_cast<int>(INT_MIN + kSpan);
  const int64_t middle = min + kSpan / 2;
  constexpr int kDraws = 100000;
  int lower = 0;
  for (int i = 0; i < kDraws; ++i) lower += random.Range(min, max) < middle;
  EXPECT_NEAR(static_cast<double>(lower) / kDraws, 0.5, 0.01);
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
  struct Case {
    float min, max;
  };
  const Case cases[] = {{0.0f, 1.0f}, {-1.0f, 1.0f}, {-0.1f, 0.3f}, {2.5f, 7.25f}, {-1e30f, 1e30f}};
  Random random(11);
  for (const auto& c : cases) {
    double sum = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
      const float v = random.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LE(v, c.max);
      sum += v;
    }
    const double middle = (static_cast<double>(c.min) + c.max) / 2;
    EXPECT_NEAR(sum / kDraws, middle, (static_cast<double>(c.max) - c.min) * 0.02) << c.min << ".." << c.max;
  }
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);

  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

}  // namespace
