// The bot plays the sample levels (tests/fixtures/levels) to their end: each is won for
// most seeds, and a seed replays exactly.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

std::vector<std::string> Lines(const std::string& command) {
  std::vector<std::string> lines;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return lines;
  // Output is gathered whole before splitting, because a 4096-byte read can end in the middle of a
  // line. The exit status is not kept, so callers notice a failed command by its missing lines.
  std::string out;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  pclose(pipe);
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(Bot, WinsEachSampleLevelForMostSeeds) {
  const auto lines = Lines(std::string(PLUMTUCK_BINARY_DIR) + "/tools/levels/plumtuck-levels play " +
                           PLUMTUCK_SAMPLE_LEVELS_DIR + " --plays 5 --json");
  ASSERT_EQ(lines.size(), 5u);
  // The whole line has to match, so a level with any unfinished game fails here, before its wins
  // are counted.
  const std::regex row(R"(\{"level":(\d+), "plays":5, "wins":(\d+), .*"unfinished":0\})");
  for (const std::string& line : lines) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, row)) << line;
    // Three of five plays is the smallest majority: 3 wins pass, 2 fail.
    EXPECT_GE(std::stoi(m[2]), 3) << "level " << m[1] << " is won for most seeds: " << line;
  }
}

TEST(Bot, ASeedReplaysExactly) {
  // Each run gets its own data folder, so nothing the first one saves can affect the second.
  TempDir a, b;
  auto run = [](const std::string& dir) {
    return Lines(std::string(PLUMTUCK_BINARY_DIR) + "/app/plumtuck --headless --bot --level 2 --seed 7 --levels " +
                 PLUMTUCK_SAMPLE_LEVELS_DIR + " --data-dir " + dir);
  };
  const auto first = run(a.path());
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NE(first[0].find("\"result\":\"win\""), std::string::npos) << first[0];
  EXPECT_EQ(first, run(b.path()));
}
