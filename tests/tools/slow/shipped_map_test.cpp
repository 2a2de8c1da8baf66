// The shipped map as the bot plays it, and as the generator makes it again,
// with an optimised level tool (the release build's, or the one a debug build makes beside it).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/run_command.h"

namespace {

constexpr int kMapLevels = 200;  // the map's maxLevels
constexpr int kPlays = 10;
const std::string kTool = PLUMTUCK_OPTIMISED_LEVELS_TOOL;
const std::string kLevels = PLUMTUCK_LEVELS_DIR;

const char* const kRegenerate =
    "The levels' limits and star scores come from the bot's plays, so a change to the game's rules changes them. "
    "If the rules changed, make the levels again and commit them: "
    "build/release/tools/levels/plumtuck-levels generate assets/Levels, then the table and plot of docs/levels.md "
    "(the command is in that file).";

using ToolRun = CommandText;

ToolRun Shell(const std::string& command) { return RunForText(command + " 2>&1"); }

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ShippedMap : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kTool))
        << "the shipped map is checked with an optimised level tool, which building this tree makes (or, with "
           "PLUMTUCK_TESTS_OWN_LEVELS_TOOL=OFF, cmake --preset release && cmake --build --preset release "
           "--target plumtuck-levels); missing "
        << kTool;
  }
};

}  // namespace

// Every level is won by the bot for at least one of seeds 1…10, and each win
// earns a star (the next level opens only then); every fifth
// level from 10 on is a hard one, won less often than the four before it, and
// the level after it is won more often; each group of 20 is won no more often
// than the one before (5 points allowed for the bot's luck), and the map ends
// at least 25 points below where it starts.
TEST_F(ShippedMap, EveryLevelIsWonAndTheWinRateFallsInSteps) {
  const ToolRun check = Shell(kTool + " check " + kLevels);
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_NE(check.out.find(std::to_string(kMapLevels) + " level files checked, 0 failed"), std::string::npos)
      << check.out;

  const auto start = std::chrono::steady_clock::now();
  const ToolRun play = Shell(kTool + " play " + kLevels + " --plays " + std::to_string(kPlays) + " --json");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d plays of the shipped levels in %.1f s on %ld processors\n", kMapLevels * kPlays, seconds,
              ::sysconf(_SC_NPROCESSORS_ONLN));
  ASSERT_EQ(play.status, 0) << play.out;

  std::map<int, int> wins;
  const std::regex row(R"(\{"level":(\d+), "plays":(\d+), "wins":(\d+), .*"starlessWins":(\d+), "unfinished":(\d+)\})");
  std::istringstream lines(play.out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, row)) << line;
    EXPECT_EQ(std::stoi(m[2]), kPlays);
    EXPECT_EQ(std::stoi(m[4]), 0) << "a win without a star opens no next level: " << line << ". " << kRegenerate;
    EXPECT_EQ(std::stoi(m[5]), 0) << "every play ends: " << line;
    wins[std::stoi(m[1])] = std::stoi(m[3]);
  }
  ASSERT_EQ(wins.size(), static_cast<size_t>(kMapLevels));
  ASSERT_EQ(wins.begin()->first, 1);
  ASSERT_EQ(wins.rbegin()->first, kMapLevels);

  for (const auto& [n, w] : wins) EXPECT_GE(w, 1) << "level " << n << " is never won. " << kRegenerate;
  for (int n = 10; n <= kMapLevels; n += 5) {
    const int before = wins[n - 1] + wins[n - 2] + wins[n - 3] + wins[n - 4];
    EXPECT_LT(4 * wins[n], before) << "hard level " << n << " is won " << wins[n] << " times, the four before it "
                                   << before << " in all. " << kRegenerate;
    if (n < kMapLevels) {
      EXPECT_GT(wins[n + 1], wins[n]) << "level " << n + 1 << " is no easier than hard level " << n << ". "
                                      << kRegenerate;
    }
  }
  std::vector<double> groups;  // mean win rate of each group of 20, in percent
  for (int first = 1; first <= kMapLevels; first += 20) {
    int sum = 0;
    for (int n = first; n < first + 20; ++n) sum += wins[n];
    groups.push_back(100.0 * sum / (20 * kPlays));
  }
  std::string curve;
  for (double g : groups) curve += std::to_string(static_cast<int>(g)) + "% ";
  for (size_t g = 1; g < groups.size(); ++g)
    EXPECT_LE(groups[g], groups[g - 1] + 5.0) << "group " << g + 1 << " of 20 levels is easier than the one before: "
                                              << curve << kRegenerate;
  EXPECT_GE(groups.front() - groups.back(), 25.0) << curve << kRegenerate;
  std::printf("mean win rate of each group of 20 levels: %s\n", curve.c_str());
}

// The generator makes the shipped files again, byte for byte, from the map's seed.
TEST_F(ShippedMap, TheGeneratorMakesTheShippedFilesAgain) {
  const std::string out =
      (std::filesystem::temp_directory_path() / ("plumtuck-map-" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(out);
  const ToolRun generate = Shell(kTool + " generate " + out);
  EXPECT_EQ(generate.status, 0) << generate.out;
  int differ = 0;
  for (int n = 1; n <= kMapLevels; ++n) {
    std::string name = "/";
    name += std::to_string(n);
    name += ".txt";
    ASSERT_TRUE(std::filesystem::exists(out + name)) << "the generator made no level " << n;
    if (ReadAll(out + name) == ReadAll(kLevels + name)) continue;
    if (++differ > 3) continue;  // the first few are enough to see what changed
    ADD_FAILURE() << "level " << n << " is not what the generator makes from the map's seed:\n--- shipped\n"
                  << ReadAll(kLevels + name) << "--- made now\n"
                  << ReadAll(out + name);
  }
  EXPECT_EQ(differ, 0) << differ << " of " << kMapLevels << " shipped levels differ. " << kRegenerate;
  std::filesystem::remove_all(out);
}
