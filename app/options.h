#pragma once
// The command line of the plumtuck executable.
#include <cstdint>
#include <optional>
#include <string>

struct Options {
  bool headless = false;
  int level = 0;            // 0: the start screen
  std::string levelsDir;    // level files from another folder
  uint64_t seed = 0;        // 0: seeded from the clock
  bool seedGiven = false;
  std::string dataDir;      // empty: the XDG data folder
  double seconds = 3;       // headless, or with a screenshot: how long to run
  bool secondsGiven = false;  // the window runs until closed unless --seconds is given
  int windowWidth = 540;    // --window WxH
  int windowHeight = 960;
  bool windowGiven = false;
  std::string screenshot;   // PNG to write after `seconds` of play, then quit
  std::string moves;        // headless: swaps to play, "c,r>c,r;…"
  bool movesGiven = false;
  bool dump = false;        // with --moves: print the board before the first move too
  bool bot = false;         // headless: the hint search plays the level to its end
  std::string script;       // commands to run, one a line; "-": standard input
  bool scriptGiven = false;
  std::string startTime;    // with --script: the wall clock's start, "YYYY-MM-DD HH:MM:SS" local time
  int scriptFrom = 0;       // with --script: commands up to this line were run by a process that was killed
  bool throughWindows = false;  // with --bot: start from the map through "MenuPlay", give up on "PreFailed"
  bool strongBot = false;   // --bot strong: the bot that plays for the goal instead of the hint search's first move
  bool debugHud = false;    // the corner line of score, limit and state, for developers
  bool demoBoard = false;   // a still 9×9 board of plain sprites, for looking at the renderer
  bool help = false;
  bool version = false;     // --version: the version and commit, then quit
};

/// Parses argv; on a usage error returns nothing and fills `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();
/// $XDG_DATA_HOME/plumtuck (when it is an absolute path), or ~/.local/share/plumtuck.
std::string DefaultDataDir();
