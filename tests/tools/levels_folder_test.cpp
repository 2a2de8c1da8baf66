// plumtuck-levels given a folder it cannot read, or a number of plays it cannot use.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_command.h"
#include "support/test_support.h"

namespace {

const std::string kTool = PLUMTUCK_BINARY_DIR "/tools/levels/plumtuck-levels";

// The arguments go to the shell as they are, so callers quote paths themselves, and a prefix must
// end with a space.
CommandRun Levels(const std::string& args, const TempDir& dir, const std::string& prefix = "") {
  return RunCommand(prefix + ShellQuote(kTool) + " " + args, dir.File("stderr.txt"));
}

}  // namespace

TEST(LevelsToolFolders, AFolderThatCannotBeReadIsSaidSo) {
  TempDir dir;
  std::ofstream(dir.File("a-file")) << "not a folder\n";
  struct Case {
    std::string args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"check " + ShellQuote(dir.File("nowhere")), ": it does not exist"},
      {"play " + ShellQuote(dir.File("nowhere")), ": it does not exist"},
      {"check " + ShellQuote(dir.File("a-file")), ": it is not a folder"},
      {"play " + ShellQuote(dir.File("a-file")) + " --plays 1", ": it is not a folder"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Levels(c.args, dir);
    // Status 1 means the folder could not be read; unusable arguments give 2, as the last test
    // expects.
    EXPECT_EQ(run.status, 1) << c.args;
    EXPECT_TRUE(run.lines.empty()) << c.args;
    EXPECT_NE(run.err.find("plumtuck-levels: cannot read the levels folder "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
  }
}

TEST(LevelsToolFolders, AFolderWithoutReadPermissionIsNotCalledEmpty) {
  TempDir dir;
  // Root reads every folder: the tool then runs as the unprivileged user "nobody".
  std::string prefix;
  if (::geteuid() == 0) {
    // Permission bits do not stop root, so without a way to drop privileges the test would prove
    // nothing and is skipped.
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "running as root without setpriv";
    // The temporary folder is opened to mode 0755 as well, so that the other user can reach the
    // locked folder inside it. The shell opens the stderr file before setpriv runs, so that still
    // happens as root.
    prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    ::chmod(dir.path().c_str(), 0755);
  }
  const std::string locked = dir.File("locked");
  std::filesystem::create_directories(locked);
  // Written before the folder is locked, so there is a level that a tool reporting an empty folder
  // would have missed.
  std::ofstream(locked + "/1.txt") << "MODE 0\n";
  ::chmod(locked.c_str(), 0);
  // The checks in this loop do not end the test on failure, so the mode is restored afterwards and
  // the temporary folder can be removed.
  for (const char* verb : {"check", "play"}) {
    const CommandRun run = Levels(std::string(verb) + " " + ShellQuote(locked), dir, prefix);
    EXPECT_EQ(run.status, 1) << verb;
    EXPECT_NE(run.err.find("cannot read the levels folder " + locked + ": Permission denied"), std::string::npos)
        << verb << "\n" << run.err;
  }
  ::chmod(locked.c_str(), 0755);
}

TEST(LevelsToolFolders, PlaysMustBeAWholeNumberInRange) {
  TempDir dir;
  // 0 and 10001 lie just outside the range, and "1x" must not be read as 1. The values go through
  // the shell unquoted, so '' arrives as an empty argument.
  for (const char* plays : {"1x", "x1", "0", "10001", "-3", "+2", "1.5", "''"}) {
    const CommandRun run = Levels("play " + ShellQuote(dir.path()) + " --plays " + plays, dir);
    EXPECT_EQ(run.status, 2) << plays;
    EXPECT_NE(run.err.find("--plays needs a whole number from 1 to 10000"), std::string::npos)
        << plays << "\n" << run.err;
  }
}
