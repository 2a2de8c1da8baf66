// The plumtuck executable run headless with scripted moves, as a bug report would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

struct CliRun {
  int status = -1;
  std::vector<std::string> lines;
};

CliRun Plumtuck(const std::string& args, const std::string& dataDir) {
  const std::string cmd = std::string(PLUMTUCK_BINARY_DIR) + "/app/plumtuck --headless --data-dir " + dataDir +
                          " " + args + " 2>/dev/null";
  CliRun run;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  std::string out;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  const int rc = pclose(pipe);
  run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) run.lines.push_back(line);
  return run;
}

}  // namespace

TEST(PlumtuckCli, ScriptedMovesPrintALineEachAndReplayForASeed) {
  TempDir a, b;
  const std::string args = "--level 1 --seed 4 --dump --moves \"0,1>1,1;3,3>3,4;1,1>2,1\"";
  const CliRun first = Plumtuck(args, a.path());
  ASSERT_EQ(first.status, 0);
  ASSERT_EQ(first.lines.size(), 4u) << "the board before, then one line per move";
  EXPECT_NE(first.lines[0].find("\"move\":0"), std::string::npos);
  EXPECT_NE(first.lines[1].find("\"from\":[0,1],\"to\":[1,1]"), std::string::npos);
  for (const std::string& line : first.lines) {
    EXPECT_EQ(line.front(), '{');
    EXPECT_NE(line.find("\"board\":[["), std::string::npos);
  }
  const CliRun second = Plumtuck(args, b.path());
  EXPECT_EQ(first.lines, second.lines) << "the same seed and moves give the same game";
}

TEST(PlumtuckCli, BadMovesAreAUsageError) {
  TempDir a;
  EXPECT_EQ(Plumtuck("--level 1 --moves \"0,0>2,0\"", a.path()).status, 2);
  EXPECT_EQ(Plumtuck("--moves \"0,0>1,0\"", a.path()).status, 2) << "moves need a level";
}
