// The plumtuck executable run headless, as a bug report or a script would run it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/board_json.h"
#include "support/run_command.h"
#include "support/test_support.h"

namespace {

const std::string kPlumtuck = PLUMTUCK_BINARY_DIR "/app/plumtuck";

// The levels are the sample levels of tests/fixtures/levels unless the arguments name a folder.
CommandRun Plumtuck(const std::string& args, const TempDir& dir) {
  // A plain text search decides: any "--levels" in the arguments, even one with a bad value, keeps
  // the sample folder out, so a test can check how that option is refused.
  const std::string levels =
      args.find("--levels") == std::string::npos ? " --levels " + ShellQuote(PLUMTUCK_SAMPLE_LEVELS_DIR) : "";
  // The data folder lies inside the caller's TempDir, so two calls with the same dir share saved
  // data and calls with different dirs do not.
  return RunCommand(ShellQuote(kPlumtuck) + " --headless --data-dir " + ShellQuote(dir.File("data")) + levels + " " +
                        args,
                    dir.File("stderr.txt"));
}

// Reads the whole number after "name": in a line. The 3 skips the two quotes and the colon: for
// Score in "Score":120, it steps over 5 + 3 characters and atoi stops at the comma, giving 120. A
// missing field gives -1, so a check for a value above 0 fails on it as well.
int Field(const std::string& line, const std::string& name) {
  const size_t at = line.find("\"" + name + "\":");
  return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + name.size() + 3);
}

// The search goes on one character after each match, so overlapping matches would count too.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

/// A swap that makes a line on the first board of level 1 with this seed, from --dump.
std::string LineMoveOnLevelOne(const TempDir& dir, const std::string& seed, std::string& board) {
  // An empty move list is accepted together with --dump and prints just the starting board, hence
  // the single line expected below.
  const CommandRun dump = Plumtuck("--level 1 --seed " + seed + " --dump --moves ''", dir);
  if (dump.status != 0 || dump.lines.size() != 1) return {};
  board = dump.lines[0];
  const auto colours = board_json::ReadBoard(board);
  // A board that cannot be read and a board without a line move both end as an empty string, so
  // callers must assert that the result is not empty before they play it.
  const auto move = colours ? board_json::FindLineMove(*colours) : std::nullopt;
  return move ? move->Text() : std::string();
}

}  // namespace

TEST(PlumtuckCli, ScriptedMovesPrintALineEachAndReplayForASeed) {
  // Two folders, so the second run cannot pick up anything the first one saved; what the runs
  // share is the seed and the moves.
  TempDir a, b;
  const std::string args = "--level 1 --seed 4 --dump --moves \"0,1>1,1;3,3>3,4;1,1>2,1\"";
  const CommandRun first = Plumtuck(args, a);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(first.lines.size(), 4u) << "the board before, then one line per move";
  EXPECT_NE(first.lines[0].find("\"move\":0"), std::string::npos);
  EXPECT_NE(first.lines[1].find("\"from\":[0,1],\"to\":[1,1]"), std::string::npos);
  for (const std::string& line : first.lines) {
    EXPECT_EQ(line.front(), '{');
    EXPECT_NE(line.find("\"board\":[["), std::string::npos);
  }
  const CommandRun second = Plumtuck(args, b);
  EXPECT_EQ(first.lines, second.lines) << "the same seed and moves give the same game";
}

TEST(PlumtuckCli, AMoveLineShowsTheBoardAfterItsWholeResolution) {
  TempDir dir;
  for (const char* seed : {"4", "9"}) {
    std::string before;
    const std::string move = LineMoveOnLevelOne(dir, seed, before);
    ASSERT_FALSE(move.empty()) << "no swap makes a line on this board:\n" << before;
    // The move was found on the board dumped for this seed, so the run must use the same level and
    // seed for the swap to make its line. Without --dump the output is the one move line.
    const CommandRun run = Plumtuck("--level 1 --seed " + std::string(seed) + " --moves '" + move + "'", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 1u) << run.err;
    const std::string& line = run.lines[0];
    EXPECT_NE(line.find("\"accepted\":true,\"state\":\"Playing\""), std::string::npos) << line;
    EXPECT_EQ(Field(line, "moveID"), 1);
    EXPECT_GT(Field(line, "Score"), 0) << "the line's points are counted: " << line;
    const auto after = board_json::ReadBoard(line);
    ASSERT_TRUE(after) << line;
    EXPECT_EQ(board_json::StandingLine(*after), "") << "a cleared line is still on the board: " << line;
    // The count is compared with the board before the move, not with zero, so cells that held no
    // piece from the start do not fail the check.
    EXPECT_EQ(Count(line, "\"piece\":null"), Count(before, "\"piece\":null"))
        << "every cleared piece was replaced: " << line;
  }
}

TEST(PlumtuckCli, MovesAfterTheLastOneOfTheLevelAreNotPlayed) {
  TempDir dir;
  // Level 1 with a single move and a goal that one move cannot reach.
  std::ifstream in(std::string(PLUMTUCK_SAMPLE_LEVELS_DIR) + "/1.txt");
  // The extra parentheses around the first iterator keep this from being parsed as the declaration
  // of a function.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The lengths 10 and 18 are those of the searched texts. If the sample level no longer holds one
  // of them, find gives npos and replace throws, so the test fails here rather than playing an
  // unchanged level.
  text.replace(text.find("LIMIT 0/30"), 10, "LIMIT 0/1");
  text.replace(text.find("COLLECT SCORE 2000"), 18, "COLLECT SCORE 90000");
  std::filesystem::create_directories(dir.File("levels"));
  std::ofstream(dir.File("levels/1.txt")) << text;
  std::string before;
  // The move is searched on the sample level, not on the edited copy. That works as long as the
  // limit and the goal, the two things changed, have no part in how the seed fills the board.
  const std::string move = LineMoveOnLevelOne(dir, "4", before);
  ASSERT_FALSE(move.empty());

  // The same swap is given twice. The first uses up the limit of 1, so the second is the "other 1
  // moves" in the expected message.
  const CommandRun run =
      Plumtuck("--levels " + ShellQuote(dir.File("levels")) + " --level 1 --seed 4 --moves '" + move + ";" + move + "'",
               dir);
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 1u) << "only the move the level had was played";
  EXPECT_NE(run.lines[0].find("\"accepted\":true,\"state\":\"PreFailed\",\"Limit\":0,"), std::string::npos)
      << "the line shows the continue offer the move led to: " << run.lines[0];
  EXPECT_NE(run.err.find("plumtuck: the level is PreFailed after move 1; the other 1 moves were not played"),
            std::string::npos)
      << run.err;
}

TEST(PlumtuckCli, BadCommandLinesAreRefusedWithAClearError) {
  TempDir dir;
  std::ofstream(dir.File("a-file")) << "not a folder\n";
  struct Case {
    std::string args;
    int status;
    std::string message;
    bool printsNothing = false;  // refused before a board or a move is printed
  };
  // Status 2 stands for arguments that are refused, 1 for a level or levels folder that could not
  // be made ready. In the case with 40,3>41,3 the first move is fine, yet nothing may be printed:
  // the list is checked against the 8 by 8 board before any of it is played.
  const std::vector<Case> cases = {
      {"--level 1 --moves \"0,0>2,0\"", 2, "a move goes to a neighbouring cell"},
      {"--level 1 --dump", 2, "--dump goes with --moves", true},
      {"--level 1 --moves ''", 2, "--moves has no move to play", true},
      {"--level 1 --moves ' ; '", 2, "--moves has no move to play", true},
      {"--level 1 --dump --moves '0,0>1,0;40,3>41,3'", 2,
       "--moves: the move 40,3>41,3 leaves the board of level 1 (8 columns, 8 rows: cells 0,0 to 7,7); no move was "
       "played",
       true},
      {"--moves \"0,0>1,0\"", 2, "go with --headless and --level N"},
      {"--data-dir ''", 2, "--data-dir needs a folder name"},
      {"--levels ''", 2, "--levels needs a folder name"},
      {"--level 1 --seconds 0", 1, "level 1 was not prepared"},
      {"--level 1 --levels " + ShellQuote(dir.File("nowhere")), 1,
       "cannot read the levels folder " + dir.File("nowhere") + ": it does not exist"},
      {"--level 1 --levels " + ShellQuote(dir.File("a-file")), 1,
       "cannot read the levels folder " + dir.File("a-file") + ": it is not a folder"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Plumtuck(c.args, dir);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
    if (c.printsNothing) {
      // The message after << is evaluated when the check fails, and then there is a first line, so
      // lines[0] is not read from an empty vector.
      EXPECT_TRUE(run.lines.empty()) << c.args << "\n" << run.lines[0];
    }
  }
}

TEST(PlumtuckCli, ABotPlayWithoutASeedSaysTheSeedItUsedAndReplaysFromIt) {
  TempDir first, again;
  const CommandRun run = Plumtuck("--level 1 --bot", first);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_FALSE(run.lines.empty());
  const std::string& line = run.lines.back();
  const size_t at = line.find("\"seed\":");
  ASSERT_NE(at, std::string::npos) << line;
  // The 7 is the length of "seed": with its quotes and colon. The digits up to the first other
  // character are taken, so "seed":123, gives 123 and a value that does not start with a digit
  // gives an empty string.
  const std::string seed = line.substr(at + 7, line.find_first_not_of("0123456789", at + 7) - at - 7);
  ASSERT_FALSE(seed.empty()) << line;
  EXPECT_NE(seed, "0") << "the seed taken from the clock, not the option's default: " << line;
  std::ifstream log(first.File("data/plumtuck.log"));
  const std::string logText((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(logText.find("Random seed " + seed + " (from the clock: --seed " + seed + " plays this run again)"),
            std::string::npos)
      << logText.substr(0, 2000);
  // A fresh folder again, so the replay depends on the printed seed and not on a profile or log
  // left by the first play.
  const CommandRun replay = Plumtuck("--level 1 --bot --seed " + seed, again);
  ASSERT_EQ(replay.status, 0) << replay.err;
  ASSERT_FALSE(replay.lines.empty());
  EXPECT_EQ(replay.lines.back(), line) << "the printed seed plays the same game";
}

// Without --data-dir the data goes to $XDG_DATA_HOME/plumtuck, but only when that is an absolute path.
TEST(PlumtuckCli, TheDefaultDataFolderFollowsAnAbsoluteXdgDataHomeOnly) {
  struct Case {
    const char* xdg;
    const char* folder;  // under the test's folder
  };
  for (const Case& c : {Case{"relative/data", "home/.local/share/plumtuck"}, Case{"", "home/.local/share/plumtuck"},
                        Case{"ABSOLUTE", "xdg/plumtuck"}}) {
    SCOPED_TRACE(c.xdg);
    TempDir dir;
    std::filesystem::create_directories(dir.File("cwd"));
    // The test's folder is known only inside the loop, so the table holds the word ABSOLUTE and
    // the real path is put in here.
    const std::string xdg = std::string(c.xdg) == "ABSOLUTE" ? dir.File("xdg") : c.xdg;
    // Plumtuck() is not used because it passes --data-dir, which would hide the default under
    // test. HOME is moved into the test's folder too, so the fallback does not write to the real
    // home.
    const CommandRun run = RunCommand("cd " + ShellQuote(dir.File("cwd")) + " && XDG_DATA_HOME=" + ShellQuote(xdg) +
                                          " HOME=" + ShellQuote(dir.File("home")) + " " + ShellQuote(kPlumtuck) +
                                          " --headless --seconds 0 --levels " + ShellQuote(PLUMTUCK_SAMPLE_LEVELS_DIR),
                                      dir.File("stderr.txt"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir.File(c.folder) + "/plumtuck.log")) << c.folder;
    // A relative value, if it were followed, would create relative/data below the folder the game
    // was started in, which is why the command begins with cd.
    EXPECT_FALSE(std::filesystem::exists(dir.File("cwd/relative"))) << "nothing is written where the game was started";
  }
}
