// plumtuck-levels run as a designer runs it, on files in a temp folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

// Runs the built level tool as a child process on files written into a temp folder, and judges it
// by its exit status, its standard output line by line and its standard error. The tests write
// level files with Write, hand an argument list to RunTool and compare whole lines, so the wording
// and the order of the tool's reports are part of what is fixed here. One test also starts the
// game on the levels the checker has just judged, to hold the two to the same verdict.
const std::string kTool = PLUMTUCK_BINARY_DIR "/tools/levels/plumtuck-levels";

// A status of -1 means that no exit code exists: the pipe could not be opened, or the command
// ended without a normal exit.
struct ToolRun {
  int status = -1;
  std::vector<std::string> lines;  // stdout
  std::string err;                 // stderr
};

// Inside single quotes the shell takes every character as it stands except the single quote
// itself. That one is written by closing the quotes, adding an escaped quote and opening them
// again, so it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// the same to the caller.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every argument is quoted on its own, so file names with spaces, quotes or backslashes reach the
// tool unchanged. Standard output comes back through the pipe and standard error through a file.
ToolRun RunTool(const TempDir& dir, const std::vector<std::string>& args) {
  std::string cmd = ShellQuote(kTool);
  for (const auto& a : args) cmd += " " + ShellQuote(a);
  // popen gives one pipe, which carries standard output, so standard error goes to a file. The
  // redirection empties that file at each run, and a second run in the same folder does not see
  // the messages of the first.
  const std::string errFile = dir.File("stderr.out");
  cmd += " 2>" + ShellQuote(errFile);
  ToolRun run;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return run;
  std::string out;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
  // pclose waits for the command to end. It has to come before the error file is read, or the last
  // messages could still be missing from it.
  const int raw = ::pclose(p);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // getline drops the line ends, so the newline after the last line adds no empty entry and the
  // line counts in the tests are exact.
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  run.err = ReadAll(errFile);
  return run;
}

// Binary mode keeps the \r\n ends that a test writes on purpose. The unnamed stream closes at the
// end of the statement, so the text is on disk before the tool starts.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// googletest builds a new fixture object for each test, so every test has its own dir_ and finds
// no files of another.
class LevelsToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream probe(kTool);
    // A failed ASSERT in SetUp keeps the test body from running, so a tool that was not built
    // gives this one message instead of a row of confusing mismatches.
    ASSERT_TRUE(probe.good()) << "build plumtuck-levels first: " << kTool;
  }
  TempDir dir_;
};

TEST_F(LevelsToolTest, ShowCarriesValuesFromOneFileToTheNext) {
  // Two rows of three codes fill the first 6 of the 3 x 4 = 12 cells, and the other six show as
  // [1,0]. A code is split into its two digits: 20 gives [2,0] and 13 gives [1,3].
  Write(dir_.File("a.txt"),
        "MODE 1\nSIZE 3/4\nLIMIT 0/25\nCOLOR LIMIT 6\nSTARS 10/20/30\nCOLLECT COUNT 8/9\nCOLLECT ITEMS 2/4\n"
        "00 20 50\n13 14 16\n");
  // No SIZE, COLOR LIMIT, STARS or COLLECT lines: those come from a.txt,
  // except the goal slots, which preparation clears.
  Write(dir_.File("b.txt"), "MODE 3\r\nLIMIT 1/60\r\n50 50 17 20\r\n");
  // Both files go into one call, a.txt first, because the second line is expected to hold values
  // that only the first file sets.
  const ToolRun run = RunTool(dir_, {"show", dir_.File("a.txt"), dir_.File("b.txt")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(run.lines[0],
            "{\"file\":\"" + dir_.File("a.txt") +
                "\", \"ok\":true, \"target\":1, \"maxCols\":3, \"maxRows\":4, \"limitType\":0, \"Limit\":25, "
                "\"colorLimit\":6, \"star1\":10, \"star2\":20, \"star3\":30, \"ingrCountTarget\":[8,9], "
                "\"collectItems\":[2,4], \"ingrTarget\":[0,0], \"targetScore\":0, \"TargetBlocks\":3, "
                "\"cells\":[[0,0],[2,0],[5,0],[1,3],[1,4],[1,6],[1,0],[1,0],[1,0],[1,0],[1,0],[1,0]]}");
  // Cells are carried over too. The four codes of b.txt run on past the row width of 3, so its 20
  // lands in the fourth cell in place of [1,3], while the fifth and sixth cells keep [1,4] and
  // [1,6] from a.txt.
  EXPECT_EQ(run.lines[1],
            "{\"file\":\"" + dir_.File("b.txt") +
                "\", \"ok\":true, \"target\":3, \"maxCols\":3, \"maxRows\":4, \"limitType\":1, \"Limit\":60, "
                "\"colorLimit\":6, \"star1\":10, \"star2\":20, \"star3\":30, \"ingrCountTarget\":[0,0], "
                "\"collectItems\":[0,0], \"ingrTarget\":[0,0], \"targetScore\":0, \"TargetBlocks\":5, "
                "\"cells\":[[5,0],[5,0],[1,7],[2,0],[1,4],[1,6],[1,0],[1,0],[1,0],[1,0],[1,0],[1,0]]}");
}

TEST_F(LevelsToolTest, ShowReportsFailedFilesAndGoesOn) {
  // The quotes and the backslash in this name try the shell quoting of RunTool and the JSON
  // escaping of the tool at once.
  const std::string odd = dir_.File("say \"hi\"\\.txt");
  Write(odd, "MODE 1\n\nLIMIT 5\n");
  Write(dir_.File("good.txt"), "SIZE 3/3\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 1/2/3\n");
  const ToolRun run = RunTool(dir_, {"show", odd, dir_.File("missing.txt"), dir_.File("good.txt")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(run.lines[0], "{\"file\":\"" + dir_.path() +
                              "/say \\\"hi\\\"\\\\.txt\", \"ok\":false, \"line\":3, "
                              "\"error\":\"\\\"LIMIT\\\" needs two values\"}");
  // No line can be blamed when the file itself cannot be read, so the line number is 0.
  EXPECT_NE(run.lines[1].find("\"ok\":false, \"line\":0, \"error\":\"cannot read the file"), std::string::npos)
      << run.lines[1];
  // The failed file's MODE line still counts for the file after it.
  EXPECT_NE(run.lines[2].find("\"ok\":true, \"target\":1,"), std::string::npos) << run.lines[2];
}

TEST_F(LevelsToolTest, CheckReportsEachBadLevelInNumericOrder) {
  const std::string levels = dir_.File("levels");
  std::filesystem::create_directories(levels);
  // One row of cells for a board of two rows is accepted; too many cells, as in 2.txt, are not.
  Write(levels + "/1.txt", "MODE 0\nSIZE 3/2\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 1/2/3\nCOLLECT SCORE 1\n10 10 10\n");
  Write(levels + "/2.txt", "MODE 0\nSIZE 3/2\n10 10 10\n10 10 10\n10 10 10\n");
  // As text, "10.txt" would sort before "2.txt", so its place after 2.txt in the report shows the
  // numeric order.
  Write(levels + "/10.txt", "STARS 1/2\n");
  Write(levels + "/3.txt", "MODE 3\nSIZE 3/2\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 1/2/3\n20 10 10\n10 10 10\n");
  Write(levels + "/notes.txt", "not a level\n");
  Write(levels + "/04.txt", "not a level either: the game never asks for Levels/04\n");
  const ToolRun run = RunTool(dir_, {"check", levels});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  // The four files counted are 1, 2, 3 and 10; notes.txt and 04.txt are left out of the count as
  // well as of the failures.
  EXPECT_EQ(run.lines, (std::vector<std::string>{
                           "2.txt: line 5: cell code 1 of grid row 2 is beyond the last of the 6 cell records",
                           "10.txt: line 1: \"STARS\" needs three values",
                           "4 level files checked, 2 failed",
                       }));

  std::filesystem::remove(levels + "/2.txt");
  std::filesystem::remove(levels + "/10.txt");
  // With 1.txt and 3.txt left the folder passes, although notes.txt and 04.txt are still in it.
  EXPECT_EQ(RunTool(dir_, {"check", levels}).status, 0);

  // Each file stands alone: no colours or stars carried over from the level before.
  Write(levels + "/2.txt", "MODE 0\nSIZE 3/2\nLIMIT 0/20\nCOLLECT SCORE 1\n10 10 10\n10 10 10\n");
  const ToolRun alone = RunTool(dir_, {"check", levels});
  EXPECT_EQ(alone.status, 1);
  ASSERT_EQ(alone.lines.size(), 2u);
  // rfind with position 0 matches at the start of the line only, which makes this a prefix test.
  // 1.txt sets 4 colours, so a count of 0 here shows that nothing came over from it.
  EXPECT_EQ(alone.lines[0].rfind("2.txt: colour count 0 is outside 3", 0), 0u) << alone.lines[0];

  // A folder without a single level file counts as a failure, not as a clean check.
  const std::string empty = dir_.File("empty");
  std::filesystem::create_directories(empty);
  EXPECT_EQ(RunTool(dir_, {"check", empty}).status, 1);
}

// A playable level with some of its lines put in place of the lines with the same keyword.
std::string Level(const std::vector<std::pair<std::string, std::string>>& changes,
                  const std::string& extra = "") {
  std::vector<std::pair<std::string, std::string>> lines = {
      {"MODE", "MODE 0"},         {"SIZE", "SIZE 4/3"},          {"LIMIT", "LIMIT 0/30"},
      {"COLOR", "COLOR LIMIT 4"}, {"STARS", "STARS 100/200/300"}, {"SCORE", "COLLECT SCORE 500"}};
  std::string text;
  for (auto& [key, line] : lines) {
    // A change whose key is not in the list above has no effect, and of two changes with the same
    // key the later one wins.
    for (const auto& [k, changed] : changes)
      if (k == key) line = changed;
    text += line + "\n";
  }
  return text + extra;
}

// Levels that would hang the game, or could never be lost or won: the checker
// and the game refuse them alike, and the game says so with its exit status.
TEST_F(LevelsToolTest, CheckAndTheGameRefuseLevelsThatCannotBePlayed) {
  const std::string levels = dir_.File("levels");
  std::filesystem::create_directories(levels);
  struct Case {
    std::string text;
    std::string report;  // what check prints for it; empty when it is playable
  };
  // A case's place in the list gives its file number, and the reports spell that number out. A
  // case put in the middle shifts the names of all cases after it; a new one is easiest to add at
  // the end.
  const std::vector<Case> cases = {
      {"", "1.txt: colour count 0 is outside 3\u20266 (the file has no \"COLOR LIMIT\" line and keeps the value "
           "from before)"},
      {Level({{"COLOR", "COLOR LIMIT 2"}}), "2.txt: line 4: colour count 2 is outside 3\u20266"},
      {Level({{"COLOR", "COLOR LIMIT 7"}}), "3.txt: line 4: colour count 7 is outside 3\u20266"},
      {Level({{"LIMIT", "LIMIT 5/30"}}), "4.txt: line 3: limit kind 5 is neither moves (0) nor time (1)"},
      {Level({{"LIMIT", "LIMIT 0/0"}}), "5.txt: line 3: limit 0 is below 1"},
      {Level({{"MODE", "MODE 1"}}, "COLLECT COUNT 5\n"),
       "6.txt: line 7: goal slot 1 asks for 5 pieces but names no colour"},
      {Level({{"MODE", "MODE 1"}}, "COLLECT COUNT 5\nCOLLECT ITEMS 6\n"),
       "7.txt: line 8: goal slot 1 colour 6 is outside the level's 4 colours (1\u20264)"},
      {Level({{"MODE", "MODE 2"}}, "COLLECT COUNT 3\nCOLLECT ITEMS 3\n"),
       "8.txt: line 8: goal slot 1 asks for 3 ingredients but its kind 3 is not an ingredient (1 or 2)"},
      {Level({{"SIZE", "SIZE 3/1"}}), "9.txt: line 2: the board has no room for a move: a move needs three cells in a "
                                      "line that hold pieces and a fourth beside them to swap in (holes, solid, "
                                      "undestroyable and spreading blocks hold no piece; a wired piece cannot swap)"},
      {Level({{"MODE", "MODE 2"}}, "COLLECT COUNT 1/1\nCOLLECT ITEMS 2/1\n"), ""},
  };
  std::vector<std::string> reports;
  for (size_t i = 0; i < cases.size(); ++i) {
    Write(levels + "/" + std::to_string(i + 1) + ".txt", cases[i].text);
    if (!cases[i].report.empty()) reports.push_back(cases[i].report);
  }
  // Taken before the summary line is added, since that line would otherwise be counted as a
  // refused level. Here it is 9 of the 10 levels.
  const size_t refused = reports.size();
  reports.push_back(std::to_string(cases.size()) + " level files checked, " + std::to_string(refused) + " failed");
  const ToolRun run = RunTool(dir_, {"check", levels});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines, reports);

  // The game, straight into each level, starts none of the refused ones.
  const std::string game = PLUMTUCK_BINARY_DIR "/app/plumtuck";
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    // A new data folder for each level, so nothing the game stored in one run can affect the next.
    TempDir data;
    // The time limit ends the run of the playable level, which would otherwise have no reason to
    // stop.
    const std::string cmd = ShellQuote(game) + " --headless --seconds 1 --level " + std::to_string(i + 1) +
                            " --levels " + ShellQuote(levels) + " --data-dir " + ShellQuote(data.path()) +
                            " >/dev/null 2>&1";
    const int raw = std::system(cmd.c_str());
    // system returns a wait status, not an exit code. A game ended by a signal has no exit code
    // and must not pass for one that refused the level.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), cases[i].report.empty() ? 0 : 1);
  }
}

TEST_F(LevelsToolTest, UsageErrorsExitWithTwo) {
  // The first case gives no verb at all; the others give a verb with too few or too many folders
  // or files.
  const std::vector<std::vector<std::string>> cases = {{}, {"show"}, {"check"}, {"check", "a", "b"}, {"play"}};
  for (const auto& args : cases) {
    const ToolRun run = RunTool(dir_, args);
    // args[0] does not exist in the first case, hence the test for an empty list.
    EXPECT_EQ(run.status, 2) << (args.empty() ? "" : args[0]);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_NE(run.err.find("usage:"), std::string::npos);
  }
}

}  // namespace
