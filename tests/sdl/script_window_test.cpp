// plumtuck --script in the window (SDL's software driver, no display needed):
// screenshots of what the script reached, and a restart that opens the window again.
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <string>

#include "support/run_command.h"
#include "support/test_support.h"

namespace {

// PLUMTUCK_BINARY_DIR has to be a string literal, since it is joined to the path at compile time.
const std::string kBinary = PLUMTUCK_BINARY_DIR "/app/plumtuck";

struct Picture {
  int w = 0, h = 0;
  std::string pixels;  // RGBA rows
};

// A file that is missing or can't be decoded gives an empty Picture with w and h at 0, so the size
// checks in the test also catch a shot that was never written.
Picture Load(const std::string& path) {
  Picture p;
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return p;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return p;
  p.w = rgba->w;
  p.h = rgba->h;
  // Rows are copied one at a time because pitch may exceed w * 4. Padding bytes in the string
  // could make two equal pictures compare unequal. At 360 pixels wide, each row adds 1440 bytes.
  for (int y = 0; y < rgba->h; ++y)
    p.pixels.append(static_cast<const char*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return p;
}

}  // namespace

TEST(ScriptWindow, ShotsShowWhatTheScriptReachedAcrossARestart) {
  TempDir dir;
  const std::string script = dir.File("flow.txt");
  // Both start-screen shots follow the same 1.6 wait, one after launch and one after the restart,
  // so they catch the screen at the same point and can be compared byte for byte.
  std::ofstream(script) << "wait 1.6\nshot " << dir.File("start.png") << "\npress Play\nuntil Map 5\nwait 0.2\nshot "
                        << dir.File("list.png") << "\nrestart 0\nwait 1.6\nshot " << dir.File("again.png") << "\n";
  const CommandRun run = RunCommand("env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                                        ShellQuote(kBinary) + " --window 360x640 --seed 1 --data-dir " +
                                        ShellQuote(dir.File("data")) + " --script " + ShellQuote(script),
                                    dir.File("stderr.txt"));
  ASSERT_EQ(run.status, 0) << run.err;
  const Picture start = Load(dir.File("start.png")), list = Load(dir.File("list.png")),
                again = Load(dir.File("again.png"));
  ASSERT_EQ(start.w, 360);
  ASSERT_EQ(start.h, 640);
  EXPECT_NE(start.pixels, list.pixels) << "the level list is not the start screen";
  EXPECT_EQ(start.pixels, again.pixels) << "after the restart the start screen shows as it did";
}
