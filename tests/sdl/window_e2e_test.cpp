// The plumtuck executable in a real window: under Xvfb with a scripted click
// and its own screenshot, without a display, and with a bad command line.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "window_fixture.h"

namespace {

const std::string kBinary = PLUMTUCK_BINARY_DIR "/app/plumtuck";

bool OnPath(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

struct Outcome {
  int status = -1;  // the exit status, -1 when it did not exit normally
  std::string output;
};

// Runs a shell command line with stdout and stderr captured.
Outcome Shell(const std::string& command, const std::string& logPath) {
  Outcome r;
  const int raw = std::system((command + " >" + logPath + " 2>&1").c_str());
  if (raw != -1 && WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
  std::ifstream f(logPath);
  std::stringstream ss;
  ss << f.rdbuf();
  r.output = ss.str();
  return r;
}

// Mesa and libdbus leak at exit under X; the window's own code is checked by the dummy-driver tests.
constexpr const char* kChildEnv =
    "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ";

TEST(WindowEndToEnd, LevelOneOpensTakesAClickAndSavesItsScreenshot) {
  for (const char* tool : {"xvfb-run", "xdotool", "xauth"})
    if (!OnPath(tool)) GTEST_SKIP() << tool << " is missing (Debian packages xvfb, xdotool, xauth)";
  ASSERT_TRUE(std::filesystem::exists(kBinary)) << "build the plumtuck target first: " << kBinary;
  TempDir dir;
  const std::string png = dir.File("board.png");
  const std::string script = dir.File("play.sh");
  // TODO: once a swap played with the mouse resolves in the window, drag one
  // piece onto a neighbour that makes a line (xdotool mousedown, mousemove,
  // mouseup) and assert that the move was counted: the "Limit" of the state
  // line printed at the end is one lower than the level's limit.
  std::ofstream(script) << "set -u\n"
                        << "'" << kBinary << "' --level 1 --seed 3 --data-dir '" << dir.File("data")
                        << "' --screenshot '" << png << "' --seconds 4 &\n"
                        << "game=$!\n"
                        << "id=$(timeout 60 xdotool search --sync --name '^Plumtuck$' | head -n 1)\n"
                        << "if [ -z \"$id\" ]; then kill $game; echo 'no Plumtuck window'; exit 97; fi\n"
                        << "xdotool mousemove --window \"$id\" 270 480 click 1\n"
                        << "wait $game\n";
  const Outcome run = Shell(std::string(kChildEnv) + "xvfb-run -a -s '-screen 0 1080x1920x24' sh '" + script + "'",
                        dir.File("log.txt"));
  if (run.output.find("Xvfb failed to start") != std::string::npos)
    GTEST_SKIP() << "no X display could be made here:\n" << run.output;
  ASSERT_NE(run.status, 97) << "the window never appeared:\n" << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("{\"state\":\"Playing\",\"level\":1,"), std::string::npos)
      << "level 1 is being played in the window:\n" << run.output;

  Picture shot(png);
  ASSERT_TRUE(shot.loaded()) << "no screenshot at " << png << "\n" << run.output;
  EXPECT_EQ(shot.width(), 540);
  EXPECT_EQ(shot.height(), 960);
  std::set<int> colours;
  for (int y = 0; y < shot.height(); y += 7)
    for (int x = 0; x < shot.width(); x += 7) {
      const Rgb c = shot.At(x, y);
      colours.insert(c.r << 16 | c.g << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 1u) << "the screenshot is a single colour";
}

TEST(WindowEndToEnd, WithoutADisplayTheGameSaysSoAndFails) {
  ASSERT_TRUE(std::filesystem::exists(kBinary)) << "build the plumtuck target first: " << kBinary;
  TempDir dir;
  const Outcome run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11,wayland '" + kBinary +
                            "' --data-dir '" + dir.File("data") + "' --seconds 1",
                        dir.File("log.txt"));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("plumtuck: no display to open a window on ("), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("use --headless to run without one"), std::string::npos) << run.output;
}

TEST(WindowEndToEnd, BadWindowOptionsAreUsageErrors) {
  ASSERT_TRUE(std::filesystem::exists(kBinary)) << "build the plumtuck target first: " << kBinary;
  TempDir dir;
  struct Case {
    const char* args;
    const char* message;
  };
  const Case cases[] = {
      {"--window 540", "--window needs a size WxH"},
      {"--window 540x", "--window needs a size WxH"},
      {"--window x960", "--window needs a size WxH"},
      {"--window 540x-960", "--window needs a size WxH"},
      {"--window 10x10", "--window needs a size WxH"},
      {"--window", "--window needs a value"},
      {"--screenshot", "--screenshot needs a value"},
      {"--headless --screenshot s.png", "--screenshot needs the window"},
  };
  for (const Case& c : cases) {
    const Outcome run = Shell("'" + kBinary + "' --data-dir '" + dir.File("data") + "' " + c.args, dir.File("log.txt"));
    EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
  }
}

}  // namespace
