// The plumtuck executable in a real window: under Xvfb with a scripted click
// and its own screenshot, without a display, and with a bad command line.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <sstream>

#include "support/board_json.h"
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

// Where a cell's centre is in a 540 x 960 window: the board camera (size 6.63 at this shape) and the
// settled field (at x = -cols / 2.75, y = rows / 2.75, scaled so nine columns fit).
// Where the 540 x 960 window shows a cell: the board is fitted into the room between the top
// strip (its lower edge 778.5 pixels up) and the booster row (its top 139.5 up), 13.5 pixels in,
// centred across, at the size a nine-wide board fills the safe area's width at.
std::pair<int, int> CellOnScreen(int col, int row, int cols, int rows) {
  const double step = 1.2 * (2 * 9 / 2.75) / (1.2 * 8), edge = step * 0.62;
  const double w = step * (cols - 1) + 2 * edge, h = step * (rows - 1) + 2 * edge;
  const double cx = -cols / 2.75 - edge + w / 2, cy = rows / 2.75 - step * (rows - 1) - edge + h / 2;
  const double roomTop = 778.5 - 13.5, roomBottom = 139.5 + 13.5, roomWidth = 540 - 27;
  const double ppu = std::min({roomWidth / (step * 8 + 2 * edge), roomWidth / w, (roomTop - roomBottom) / h});
  const double centreY = roomTop - (roomTop - roomBottom) / 2;
  const double wx = -cols / 2.75 + step * col, wy = rows / 2.75 - step * row;
  return {static_cast<int>(270 + (wx - cx) * ppu), static_cast<int>(960 - (centreY + (wy - cy) * ppu))};
}

TEST(WindowEndToEnd, LevelOneOpensTakesAClickAndSavesItsScreenshot) {
  for (const char* tool : {"xvfb-run", "xdotool", "xauth"})
    if (!OnPath(tool)) GTEST_SKIP() << tool << " is missing (Debian packages xvfb, xdotool, xauth)";
  ASSERT_TRUE(std::filesystem::exists(kBinary)) << "build the plumtuck target first: " << kBinary;
  TempDir dir;
  const std::string png = dir.File("board.png");
  const std::string script = dir.File("play.sh");
  // The same level and seed headless, to find a swap that makes a line on its board.
  // The sample level 1 (tests/fixtures/levels), whose board the cell positions below assume.
  const Outcome dump = Shell(std::string(kChildEnv) + "'" + kBinary + "' --headless --levels '" +
                                 PLUMTUCK_SAMPLE_LEVELS_DIR + "' --level 1 --seed 3 --data-dir '" +
                                 dir.File("dump") + "' --dump --moves ''",
                             dir.File("dump.txt"));
  const auto board = board_json::ReadBoard(dump.output.substr(dump.output.find("{\"move\":0")));
  ASSERT_TRUE(board && !board->empty()) << dump.output;
  const auto swap = board_json::FindLineMove(*board);
  ASSERT_TRUE(swap) << "no swap found on the board:\n" << dump.output;
  const std::string move = swap->Text();
  const int rows = static_cast<int>(board->size()), cols = static_cast<int>((*board)[0].size());
  const auto [x1, y1] = CellOnScreen(swap->c1, swap->r1, cols, rows);
  const auto [x2, y2] = CellOnScreen(swap->c2, swap->r2, cols, rows);

  // In the window: once the board is in play, drag the piece onto its neighbour with the mouse.
  std::ofstream(script) << "set -u\n"
                        << "'" << kBinary << "' --levels '" << PLUMTUCK_SAMPLE_LEVELS_DIR
                        << "' --level 1 --seed 3 --data-dir '" << dir.File("data")
                        << "' --screenshot '" << png << "' --seconds 13 &\n"
                        << "game=$!\n"
                        << "id=$(timeout 60 xdotool search --sync --name '^Plumtuck$' | head -n 1)\n"
                        << "if [ -z \"$id\" ]; then kill $game; echo 'no Plumtuck window'; exit 97; fi\n"
                        // The level opens with its banners before play starts, and a drag made before then is
                        // ignored; a loaded machine under the sanitizers can take several times as long, so wait
                        // for the game's own word that the board takes moves.
                        << "log='" << dir.File("data") << "/plumtuck.log'\n"
                        << "n=0; until grep -q 'Level 1 is in play' \"$log\" 2>/dev/null; do\n"
                        << "  n=$((n + 1)); if [ $n -gt 600 ]; then kill $game; echo 'play never started'; exit 98; fi\n"
                        << "  sleep 0.1\n"
                        << "done\n"
                        << "sleep 0.5\n"
                        << "xdotool mousemove --window \"$id\" " << x1 << " " << y1 << " mousedown 1\n"
                        << "sleep 0.2\n"
                        << "xdotool mousemove --window \"$id\" " << (x1 + x2) / 2 << " " << (y1 + y2) / 2 << "\n"
                        << "sleep 0.1\n"
                        << "xdotool mousemove --window \"$id\" " << x2 << " " << y2 << "\n"
                        << "sleep 0.2\n"
                        << "xdotool mouseup 1\n"
                        << "wait $game\n";
  const Outcome run = Shell(std::string(kChildEnv) + "xvfb-run -a -s '-screen 0 1080x1920x24' sh '" + script + "'",
                        dir.File("log.txt"));
  if (run.output.find("Xvfb failed to start") != std::string::npos)
    GTEST_SKIP() << "no X display could be made here:\n" << run.output;
  ASSERT_NE(run.status, 97) << "the window never appeared:\n" << run.output;
  ASSERT_NE(run.status, 98) << "the level never came into play:\n" << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("{\"state\":\"Playing\",\"level\":1,"), std::string::npos)
      << "level 1 is being played in the window:\n" << run.output;
  EXPECT_NE(run.output.find("\"Limit\":29,"), std::string::npos)
      << "the mouse drag " << move << " was counted as a move (30 moves at the start):\n" << run.output;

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

TEST(WindowEndToEnd, WithNoDisplayAtAllOnlyAScreenshotOrAChosenDriverRuns) {
  ASSERT_TRUE(std::filesystem::exists(kBinary)) << "build the plumtuck target first: " << kBinary;
  TempDir dir;
  // No X, no Wayland, no driver named: SDL would fall back to its invisible offscreen driver.
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='" +
                                dir.path() + "' SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ";
  const std::string game = "'" + kBinary + "' --data-dir '" + dir.File("data") + "' --level 1 --seconds 0.5 ";
  struct Case {
    std::string command;
    int status;
    const char* output;  // a part of what it prints
  };
  const Case cases[] = {
      {noDisplay + game, 1, "plumtuck: no display to open a window on (no display was found"},
      {noDisplay + game + "--screenshot '" + dir.File("shot.png") + "'", 0, "{\"state\":"},
      {noDisplay + "SDL_VIDEODRIVER=offscreen " + game, 0, "{\"state\":"},
  };
  for (const Case& c : cases) {
    const Outcome run = Shell(c.command, dir.File("log.txt"));
    EXPECT_EQ(run.status, c.status) << c.command << "\n" << run.output;
    EXPECT_NE(run.output.find(c.output), std::string::npos) << c.command << "\n" << run.output;
  }
  EXPECT_TRUE(std::filesystem::exists(dir.File("shot.png"))) << "a screenshot needs no display";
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
