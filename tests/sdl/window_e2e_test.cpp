// The plumtuck executable in a real window: under Xvfb with a scripted click
// and its own screenshot, without a display, and with a bad command line.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>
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

// A swap on the board that makes a line, read from the headless dump of the same level and
// seed: "c1 r1 c2 r2", or empty when there is none. Cells are {"type":…,"piece":{"color":…}}.
std::string FindLineMove(const std::string& dumpLine, int& cols, int& rows) {
  // Pull the colours out of the board JSON, row by row (-1: no piece, a wire, a special piece).
  std::vector<std::vector<int>> board;
  size_t at = dumpLine.find("\"board\":[");
  if (at == std::string::npos) return {};
  at += 8;  // at the board's opening bracket
  int depth = 0;
  std::vector<int> row;
  for (size_t i = at; i < dumpLine.size(); ++i) {
    const char ch = dumpLine[i];
    if (ch == '[') {
      ++depth;
      if (depth == 2) row.clear();
    } else if (ch == ']') {
      if (depth == 2) board.push_back(row);
      if (--depth == 0) break;
    } else if (ch == '{' && depth == 2) {
      const size_t end = dumpLine.find('}', dumpLine.find("\"piece\"", i));
      const std::string cell = dumpLine.substr(i, end - i + 1);
      int colour = -1;
      const size_t c = cell.find("\"color\":");
      const bool wire = cell.find("\"type\":3") != std::string::npos;
      const bool plain = cell.find("\"kind\":0") != std::string::npos;
      if (c != std::string::npos && !wire && plain) colour = std::atoi(cell.c_str() + c + 8);
      row.push_back(colour);
      i = end;
    }
  }
  rows = static_cast<int>(board.size());
  cols = rows ? static_cast<int>(board[0].size()) : 0;
  auto at2 = [&](int c, int r) { return c < 0 || r < 0 || c >= cols || r >= rows ? -1 : board[r][c]; };
  auto lineThrough = [&](int c, int r) {
    const int k = at2(c, r);
    if (k < 0) return false;
    int h = 1, v = 1;
    for (int d = 1; at2(c - d, r) == k; ++d) ++h;
    for (int d = 1; at2(c + d, r) == k; ++d) ++h;
    for (int d = 1; at2(c, r - d) == k; ++d) ++v;
    for (int d = 1; at2(c, r + d) == k; ++d) ++v;
    return h >= 3 || v >= 3;
  };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
        if (at2(c, r) < 0 || at2(c + dc, r + dr) < 0) continue;
        std::swap(board[r][c], board[r + dr][c + dc]);
        const bool line = lineThrough(c, r) || lineThrough(c + dc, r + dr);
        std::swap(board[r][c], board[r + dr][c + dc]);
        if (line)
          return std::to_string(c) + " " + std::to_string(r) + " " + std::to_string(c + dc) + " " +
                 std::to_string(r + dr);
      }
  return {};
}

// Where a cell's centre is in a 540 x 960 window: the board camera (size 6.63 at this shape) and the
// settled field (at x = -cols / 2.75, y = rows / 2.75, scaled so nine columns fit).
std::pair<int, int> CellOnScreen(int col, int row, int cols, int rows) {
  const double scale = (2 * 9 / 2.75) / (1.2 * 8);
  const double wx = -cols / 2.75 + scale * 1.2 * col;
  const double wy = rows / 2.75 - scale * 1.2 * row;
  const double pixelsPerUnit = 960 / (2 * 6.63);
  return {static_cast<int>(270 + wx * pixelsPerUnit), static_cast<int>(480 - wy * pixelsPerUnit)};
}

TEST(WindowEndToEnd, LevelOneOpensTakesAClickAndSavesItsScreenshot) {
  for (const char* tool : {"xvfb-run", "xdotool", "xauth"})
    if (!OnPath(tool)) GTEST_SKIP() << tool << " is missing (Debian packages xvfb, xdotool, xauth)";
  ASSERT_TRUE(std::filesystem::exists(kBinary)) << "build the plumtuck target first: " << kBinary;
  TempDir dir;
  const std::string png = dir.File("board.png");
  const std::string script = dir.File("play.sh");
  // The same level and seed headless, to find a swap that makes a line on its board.
  const Outcome dump = Shell(std::string(kChildEnv) + "'" + kBinary + "' --headless --level 1 --seed 3 --data-dir '" +
                                 dir.File("dump") + "' --dump --moves ''",
                             dir.File("dump.txt"));
  int cols = 0, rows = 0;
  const std::string move = FindLineMove(dump.output.substr(dump.output.find("{\"move\":0")), cols, rows);
  ASSERT_FALSE(move.empty()) << "no swap found on the board:\n" << dump.output;
  std::istringstream m(move);
  int c1, r1, c2, r2;
  m >> c1 >> r1 >> c2 >> r2;
  const auto [x1, y1] = CellOnScreen(c1, r1, cols, rows);
  const auto [x2, y2] = CellOnScreen(c2, r2, cols, rows);

  // In the window: once the board is in play, drag the piece onto its neighbour with the mouse.
  std::ofstream(script) << "set -u\n"
                        << "'" << kBinary << "' --level 1 --seed 3 --data-dir '" << dir.File("data")
                        << "' --screenshot '" << png << "' --seconds 7 &\n"
                        << "game=$!\n"
                        << "id=$(timeout 60 xdotool search --sync --name '^Plumtuck$' | head -n 1)\n"
                        << "if [ -z \"$id\" ]; then kill $game; echo 'no Plumtuck window'; exit 97; fi\n"
                        << "sleep 4\n"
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
