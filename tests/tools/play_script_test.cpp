// scripts/play.sh run against a stand-in cmake that only records what it is asked to build.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_command.h"
#include "support/test_support.h"

namespace {

// The temporary stream is closed, and so flushed, at the end of its statement, so the text is on
// disk before chmod and before any run. The scripts written here have no "#!" line; bash runs such
// a file as a shell script itself.
void WriteScript(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
  ::chmod(path.c_str(), 0755);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(PlayScript, BuildsOnlyTheGameAndStartsItWithTheArguments) {
  TempDir dir;
  const std::string root = dir.File("clone"), bin = dir.File("bin"), log = dir.File("cmake.log");
  std::filesystem::create_directories(root + "/scripts");
  std::filesystem::create_directories(bin);
  for (const char* script : {"play.sh", "jobs.sh"})
    std::filesystem::copy_file(std::string(PLUMTUCK_ASSETS_DIR) + "/../scripts/" + script, root + "/scripts/" + script);
  // Written here, not copied like the other two: this deps.sh succeeds at once and does nothing.
  WriteScript(root + "/scripts/deps.sh", "exit 0\n");
  // The stand-in cmake logs its arguments; its build leaves a game that says how it was started.
  WriteScript(bin + "/cmake", "echo \"$*\" >> " + ShellQuote(log) +
                                  "\n"
                                  "if [ \"$1\" = --build ]; then\n"
                                  "  mkdir -p build/release/app\n"
                                  "  printf '#!/bin/sh\\necho \"game: $*\"\\n' > build/release/app/plumtuck\n"
                                  "  chmod +x build/release/app/plumtuck\n"
                                  "fi\n");
  // The bin folder comes first in PATH, so "cmake" finds the logging script, while the rest of
  // PATH still supplies mkdir, chmod and the shell.
  const CommandRun run = RunCommand("JOBS=3 PATH=" + ShellQuote(bin) + ":\"$PATH\" bash " + ShellQuote(root + "/scripts/play.sh") +
                                        " --level 3 --seed 7",
                                    dir.File("stderr.txt"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.lines, (std::vector<std::string>{"game: --level 3 --seed 7"})) << run.err;

  std::istringstream calls(ReadAll(log));
  std::string configure, build, more;
  std::getline(calls, configure);
  std::getline(calls, build);
  EXPECT_EQ(configure, "--preset release");
  // rfind with position 0 can match at the start alone, so this is a "starts with" check.
  ASSERT_EQ(build.rfind("--build --preset release", 0), 0u) << build;
  EXPECT_NE(build.find(" -j 3 "), std::string::npos) << "JOBS sets the build's job count: " << build;
  const size_t target = build.find(" --target ");
  ASSERT_NE(target, std::string::npos) << "the whole tree is built, tests and benchmarks included: " << build;
  // The comparison runs to the end of the logged line, so a second target after plumtuck would
  // fail it too.
  EXPECT_EQ(build.substr(target), " --target plumtuck") << "the game target brings its sprites and sounds";
  EXPECT_FALSE(std::getline(calls, more)) << "nothing else is built: " << more;
}
