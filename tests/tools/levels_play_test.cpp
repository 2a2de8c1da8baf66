// plumtuck-levels play and curve, the level designer's loop, run on the sample levels.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_command.h"
#include "support/test_support.h"

namespace {

const std::string kTool = PLUMTUCK_BINARY_DIR "/tools/levels/plumtuck-levels";
const std::string kGame = PLUMTUCK_BINARY_DIR "/app/plumtuck";

using ToolRun = CommandText;

ToolRun Shell(const std::string& command) { return RunForText(command + " 2>/dev/null"); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// A levels folder with sample levels `levels` of tests/fixtures/levels.
std::string SampleFolder(const TempDir& dir, const std::vector<int>& levels) {
  const std::string folder = dir.File("levels");
  std::filesystem::create_directories(folder);
  for (int n : levels)
    std::filesystem::copy_file(std::string(PLUMTUCK_SAMPLE_LEVELS_DIR) + "/" + std::to_string(n) + ".txt",
                               folder + "/" + std::to_string(n) + ".txt");
  return folder;
}

uint32_t BigEndian(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
  return v;
}

}  // namespace

// The worker processes play exactly what the game plays: each play of the pool
// is the play `plumtuck --bot` makes with the same level and seed, whichever
// worker played it and whatever it played before.
TEST(LevelsPlay, TheWorkersPlayAsTheGameDoes) {
  TempDir dir;
  const std::string levels = SampleFolder(dir, {1, 2});
  const ToolRun play = Shell(kTool + " play " + levels + " --plays 3 --jobs 2 --json");
  ASSERT_EQ(play.status, 0) << play.out;
  const std::vector<std::string> lines = Lines(play.out);
  ASSERT_EQ(lines.size(), 2u) << play.out;
  const std::regex row(R"(\{"level":(\d+), "plays":3, "wins":(\d+), "meanStars":([0-9.]+), .*"unfinished":0\})");
  for (const std::string& line : lines) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, row)) << line;
    int wins = 0, stars = 0;  // stars of the won plays
    for (int seed = 1; seed <= 3; ++seed) {
      const ToolRun game = Shell(kGame + " --headless --bot --levels " + levels + " --level " + m[1].str() + " --seed " +
                             std::to_string(seed) + " --data-dir " + dir.File("data" + m[1].str() + std::to_string(seed)));
      const bool won = game.out.find("\"result\":\"win\"") != std::string::npos;
      std::smatch s;
      const std::string out = game.out;
      ASSERT_TRUE(std::regex_search(out, s, std::regex(R"("stars":(\d))"))) << game.out;
      wins += won;
      if (won) stars += std::stoi(s[1]);
    }
    EXPECT_EQ(std::stoi(m[2]), wins) << line;
    char mean[16];
    std::snprintf(mean, sizeof mean, "%.2f", wins ? static_cast<double>(stars) / wins : 0.0);
    EXPECT_EQ(m[3].str(), mean) << line;
  }
}

// The table a designer reads: one row per level with its goal, its limit and
// the share of plays won; a level that does not load is named and fails the run.
TEST(LevelsPlay, TheTableShowsEachLevelsGoalLimitAndWins) {
  TempDir dir;
  const std::string levels = SampleFolder(dir, {2, 5});
  std::ofstream(levels + "/7.txt") << "MODE 1\nSIZE 2/x\n";
  const ToolRun run = Shell(kTool + " play " + levels + " --plays 1");
  EXPECT_EQ(run.status, 1) << "level 7 does not load";
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 4u) << run.out;
  EXPECT_NE(lines[0].find("goal"), std::string::npos);
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"( +2  collect 20\+15 of colours 2, 4 +25 moves +(0|100)% .*)")))
      << lines[1];
  EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"( +5  collect 25\+25 of colours 1, 6 +90 s +(0|100)% .*)")))
      << lines[2];
  EXPECT_TRUE(std::regex_match(lines[3], std::regex(R"( +7  \(does not load\) .*)"))) << lines[3];
}

// The stars column is the mean of the won plays, with their number beside it: a
// lost play earns stars for its score but opens no level, so it counts for none.
// Every play of these levels scores past the third star, so the mean is 3.00
// whenever a play is won; level 2 is won by some plays and lost by others.
TEST(LevelsPlay, StarsAreTheMeanOfTheWonPlays) {
  TempDir dir;
  const std::string levels = dir.File("levels");
  std::filesystem::create_directories(levels);
  auto level = [&](int n, int count) {
    std::ofstream(levels + "/" + std::to_string(n) + ".txt")
        << "MODE 1\nSIZE 5/5\nLIMIT 0/2\nCOLOR LIMIT 4\nSTARS 1/2/3\nCOLLECT ITEMS 1\nCOLLECT COUNT " << count
        << "\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n";
  };
  level(1, 99);  // never won
  level(2, 6);
  const ToolRun game = Shell(kGame + " --headless --bot --levels " + levels + " --level 1 --seed 1 --data-dir " +
                             dir.File("data"));
  ASSERT_NE(game.out.find("\"result\":\"lose\""), std::string::npos) << game.out;
  ASSERT_NE(game.out.find("\"stars\":3"), std::string::npos) << "the lost play earns stars: " << game.out;

  const ToolRun run = Shell(kTool + " play " + levels + " --plays 6 --jobs 3");
  ASSERT_EQ(run.status, 0) << run.out;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 3u) << run.out;
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"( +1  collect 99 of colour 1 +2 moves +0% +- +- \(0\))")))
      << lines[1];
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[2], m, std::regex(R"( +2  collect 6 of colour 1 +2 moves +(\d+)% +\S+ +(\S+) \((\d)\))")))
      << lines[2];
  const int wins = std::stoi(m[3]);
  ASSERT_TRUE(wins > 0 && wins < 6) << "level 2 should be won by some plays and lost by others: " << lines[2];
  EXPECT_EQ(std::stoi(m[1]), (100 * wins + 3) / 6) << lines[2];
  EXPECT_EQ(m[2].str(), "3.00") << lines[2];
}

// The curve: a PNG of the plot, and the table written between the markers of
// a Markdown file, leaving the rest of the file as it was.
TEST(LevelsCurve, DrawsThePlotAndRewritesTheTableInPlace) {
  TempDir dir;
  const std::string levels = SampleFolder(dir, {1, 2});
  const std::string md = dir.File("levels.md");
  std::ofstream(md) << "# Levels\n\nBefore.\n\n<!-- levels table: begin -->\nold table\n<!-- levels table: end -->\n\nAfter.\n";
  const std::string png = dir.File("curve.png");
  const ToolRun run = Shell(kTool + " curve " + levels + " --plays 1 --strong-plays 0 --out " + png + " --table " + md);
  ASSERT_EQ(run.status, 0);
  const std::string image = ReadAll(png);
  ASSERT_GT(image.size(), 24u);
  EXPECT_EQ(image.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(image.substr(12, 4), "IHDR");
  EXPECT_EQ(BigEndian(image, 16), 1600u);
  EXPECT_EQ(BigEndian(image, 20), 640u);
  const std::string text = ReadAll(md);
  EXPECT_EQ(text.find("old table"), std::string::npos);
  EXPECT_EQ(text.substr(0, text.find("<!--")), "# Levels\n\nBefore.\n\n");
  EXPECT_NE(text.find("| 1 | score 2000 | 30 moves |"), std::string::npos) << text;
  EXPECT_NE(text.find("| 2 | collect 20+15 of colours 2, 4 | 25 moves |"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.find("<!-- levels table: end -->")), "<!-- levels table: end -->\n\nAfter.\n");

  // Without the markers the file is left alone and the run fails.
  std::ofstream(md, std::ios::trunc) << "no markers\n";
  EXPECT_EQ(Shell(kTool + " curve " + levels + " --plays 1 --strong-plays 0 --out " + png + " --table " + md).status, 1);
  EXPECT_EQ(ReadAll(md), "no markers\n");
}

// One round of the soak: every level played once at the seeds from the one
// given, each settled board checked, and the first play replayed to the same end.
TEST(LevelsSoak, OneRoundChecksEverySettledBoardAndReplays) {
  TempDir dir;
  const std::string levels = SampleFolder(dir, {1, 2, 3});
  const ToolRun run = Shell(kTool + " soak " + levels + " --minutes 0 --jobs 3 --seed 40");
  EXPECT_EQ(run.status, 0) << run.out;
  std::smatch m;
  const std::string out = run.out;
  ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(soak: 3 runs over 3 levels in [0-9.]+ min on 3 jobs \(seeds 40-42\): (\d+) moves, (\d) wins, (\d) losses, (\d+) settled boards checked, 0 rule breaks, 0 stuck, 0 of 1 replays differ)")))
      << run.out;
  EXPECT_GT(std::stoi(m[1]), 10);
  EXPECT_EQ(std::stoi(m[2]) + std::stoi(m[3]), 3);
  EXPECT_GE(std::stoi(m[4]), std::stoi(m[1])) << "the board is checked before each move";
}

// Plays in which the soak once found the board broken when it settled, or the level never
// ending, each on a copy of the level it was found on (tests/fixtures/soak_levels), at the
// seed that showed it.
TEST(LevelsSoak, PlaysThatOnceLeftTheBoardBrokenNowSettleCleanly) {
  struct Case {
    int level;
    int seed;
    const char* what;
  };
  const Case cases[] = {
      {127, 4926, "a thriving block broken after the falls left the piece above it hanging"},
      {159, 16358, "a resolution ended beside another still sliding pieces: a piece left hanging"},
      {81, 23280, "a resolution ended beside another and freed the input: a line left standing"},
      {82, 507681, "thriving blocks walled in a pocket that a cascade fed for good: the level never ended"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string folder = dir.File("levels");
    std::filesystem::create_directories(folder);
    const std::string name = std::to_string(c.level) + ".txt";
    std::filesystem::copy_file(std::string(PLUMTUCK_SAMPLE_LEVELS_DIR) + "/../soak_levels/" + name, folder + "/" + name);
    const ToolRun run =
        Shell(kTool + " soak " + folder + " --minutes 0 --jobs 1 --seed " + std::to_string(c.seed));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("settled boards checked, 0 rule breaks, 0 stuck, 0 of 1 replays differ"), std::string::npos)
        << run.out;
  }
}

// A misspelt command or option, or a value out of its range, is a usage error
// (status 2) whose first line names what was wrong.
TEST(LevelsPlay, BadOptionsAreUsageErrorsNamingTheCulprit) {
  TempDir dir;
  const std::string levels = SampleFolder(dir, {1});
  const struct {
    std::string args;
    std::string error;
  } cases[] = {
      {"chek " + levels, "unknown command \"chek\""},
      {"play", "play needs a levels folder"},
      {"check " + levels + " extra", "check takes one levels folder, not \"extra\""},
      {"play " + levels + " --plys 3", "play: unknown option \"--plys\" (play takes --plays, --jobs, --bot, --json)"},
      {"play " + levels + " --plays 0", "--plays needs a whole number from 1 to 10000, not \"0\""},
      {"play " + levels + " --plays 3x", "--plays needs a whole number from 1 to 10000, not \"3x\""},
      {"play " + levels + " --plays 2 --plays 3", "play: --plays is given twice"},
      {"play " + levels + " --jobs 0", "--jobs needs a whole number from 1 to 1024, not \"0\""},
      {"play " + levels + " --jobs", "play: --jobs needs a value"},
      {"curve " + levels, "curve needs --out FILE.png"},
      {"soak " + levels + " --minutes -1", "--minutes needs a whole number from 0 to 100000, not \"-1\""},
      {"soak " + levels + " --minutes x", "--minutes needs a whole number"},
      {"generate " + levels + " --levels 5-1", "--levels needs a level or a range A-B of levels"},
      {"generate " + levels + " --seed -1", "--seed needs a whole number from 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = RunForText(kTool + " " + c.args + " 2>&1");
    EXPECT_EQ(run.status, 2) << run.out;
    const std::string first = run.out.substr(0, run.out.find('\n'));
    EXPECT_EQ(first.rfind("plumtuck-levels: ", 0), 0u) << first;
    EXPECT_NE(first.find(c.error), std::string::npos) << first;
  }
}
