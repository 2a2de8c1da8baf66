/*
 * Turns the command line into an Options record, and supplies the usage text and the default data
 * folder. ParseOptions reads the arguments from left to right, passing most numbers through the
 * small strict parsers above it. Once the whole line is known it checks which options go together,
 * so those rules hold whatever order they were typed in. A failure fills the caller's error text
 * and returns nothing, so a half-filled record never gets out.
 */
#include "options.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {

// Takes the whole text or nothing: from_chars stops at the first character it cannot use, and that
// must be the end. "12" gives 12, while "12a", "+12", " 12" and an empty text are refused, as is a
// number too large for T. For an unsigned T such as the seed's, a minus sign is refused too.
template <typename T>
bool ParseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end && ptr != text;
}

// "WxH" in whole pixels, each side within what a window can be.
bool ParseWindowSize(const char* text, int& w, int& h) {
  const char* x = std::strchr(text, 'x');
  if (!x) return false;
  // The first x splits the text: "540x960" gives "540" and "960". A second x stays in the height's
  // text and fails there.
  const std::string width(text, x);
  // The width is stored before the height is read, so after a false result neither is to be used;
  // ParseOptions then drops its whole record.
  return ParseNumber(width.c_str(), w) && ParseNumber(x + 1, h) && w >= 64 && h >= 64 && w <= 8192 &&
         h <= 8192;
}

// strtod leaves end at the first character it did not use: "2.5" passes, "2.5s" does not, and text
// without a number leaves end at its start. The range check also turns away infinity and NaN,
// which fails both comparisons.
bool ParseSeconds(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end && *end == '\0' && end != text && out >= 0 && out <= 86400;
}

}  // namespace

// Printed by main for --help, and after the message of a usage error. The defaults and limits
// quoted here are plain text: they repeat the initial values in Options and the start years in
// main.cpp, and must be changed along with them.
const char* UsageText() {
  return "usage: plumtuck [options]\n"
         "  --level N        open level N straight away\n"
         "  --levels DIR     read the level files N.txt from DIR\n"
         "  --seed S         seed of the random source (a run replays exactly)\n"
         "  --data-dir DIR   the player's data folder (default ~/.local/share/plumtuck)\n"
         "  --window WxH     the window's size (default 540x960)\n"
         "  --screenshot F   save the window as PNG file F after --seconds of play, then quit\n"
         "  --headless       no window: run, print the game's state as JSON, quit\n"
         "  --seconds T      seconds of play to run, print the game's state as JSON, quit\n"
         "                   (default 3 with --headless or --screenshot; the window\n"
         "                   otherwise runs until closed)\n"
         "  --moves M        with --headless and --level: play the swaps M (\"c,r>c,r;c,r>c,r\")\n"
         "                   as pointer drags and print a JSON line after each\n"
         "  --dump           with --moves: print the board before the first move too\n"
         "                   (--dump --moves '' prints the board alone)\n"
         "  --bot [weak|strong]  with --headless and --level: a bot plays the level to its end\n"
         "                   (declining the continue) and prints the result as JSON; weak (the\n"
         "                   default) makes the hint search's move, strong plays for the goal\n"
         "  --through-windows  with --bot: the level is started from the map with Play on\n"
         "                   \"MenuPlay\" (a life spent) and a loss ends with GiveUp on \"PreFailed\"\n"
         "  --script FILE    run the commands of FILE (\"-\": standard input), one a line,\n"
         "                   in the window or with --headless; exits 0 at the end, 3 at the\n"
         "                   first command that fails, 1 when the script cannot be read or\n"
         "                   the game cannot start (see the README)\n"
         "  --start-time T   with --script: the wall clock starts at T (\"YYYY-MM-DD HH:MM:SS\",\n"
         "                   local time, years 1970 to 2199) instead of now, and moves only\n"
         "                   when the script moves it and, when the app closes, by the time\n"
         "                   the app ran\n"
         "  --script-from N  with --script: the commands up to line N ran in a game that a\n"
         "                   \"kill\" ended; start again as after a restart and go on after it\n"
         "  --version        the game's version and the commit it was built from\n"
         "  --help           this text\n";
}

// Options not mentioned keep the initial values of Options. A repeated one overwrites its earlier
// value: "--level 3 --level 5" opens level 5.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Fetches the argument after the option and moves i onto it, so the loop does not read it
    // again as an option. It is taken whatever it looks like: "--level --headless" hands
    // "--headless" to the number check, which refuses it. On null the error is already filled, so
    // callers just return.
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      // Only noted here; main acts on it after the whole line has been accepted, so a usage error
      // elsewhere comes first.
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--level") {
      const char* v = value("--level");
      if (!v) return std::nullopt;
      // 0 is refused because it is how Options says that no level was asked for.
      if (!ParseNumber(v, o.level) || o.level < 1) {
        error = "--level needs a level number of 1 or more";
        return std::nullopt;
      }
    } else if (arg == "--levels") {
      const char* v = value("--levels");
      if (!v) return std::nullopt;
      // An empty levelsDir means the option was not given, so an empty name cannot be let through
      // as a choice. --data-dir and --screenshot refuse one for the same reason.
      if (!*v) {
        error = "--levels needs a folder name";
        return std::nullopt;
      }
      o.levelsDir = v;
    } else if (arg == "--seed") {
      const char* v = value("--seed");
      if (!v) return std::nullopt;
      if (!ParseNumber(v, o.seed)) {
        error = "--seed needs a whole number";
        return std::nullopt;
      }
      // Needed beside the value, since 0 is a seed like the others: main takes one from the clock
      // only when this is false.
      o.seedGiven = true;
    } else if (arg == "--data-dir") {
      const char* v = value("--data-dir");
      if (!v) return std::nullopt;
      if (!*v) {
        error = "--data-dir needs a folder name";
        return std::nullopt;
      }
      o.dataDir = v;
    } else if (arg == "--moves") {
      const char* v = value("--moves");
      if (!v) return std::nullopt;
      o.moves = v;
      // Tells --moves '' from no --moves at all, as the text is empty in both cases.
      o.movesGiven = true;
    } else if (arg == "--dump") {
      o.dump = true;
    } else if (arg == "--bot") {
      // The next argument is consumed only when it is one of the two names. Otherwise it stays for
      // the next turn of the loop, so "--bot --dump" reads both options and "--bot medium" ends as
      // an unknown option.
      o.bot = true;
      // An optional bot name: "weak" (the hint search, the default) or "strong" (plays for the goal).
      if (i + 1 < argc && (std::string(argv[i + 1]) == "weak" || std::string(argv[i + 1]) == "strong"))
        o.strongBot = std::string(argv[++i]) == "strong";
    } else if (arg == "--seconds") {
      const char* v = value("--seconds");
      if (!v) return std::nullopt;
      if (!ParseSeconds(v, o.seconds)) {
        error = "--seconds needs a number of seconds";
        return std::nullopt;
      }
      o.secondsGiven = true;
    } else if (arg == "--window") {
      const char* v = value("--window");
      if (!v) return std::nullopt;
      if (!ParseWindowSize(v, o.windowWidth, o.windowHeight)) {
        error = "--window needs a size WxH, e.g. 540x960 (each side 64 to 8192)";
        return std::nullopt;
      }
      o.windowGiven = true;
    } else if (arg == "--screenshot") {
      const char* v = value("--screenshot");
      if (!v) return std::nullopt;
      if (!*v) {
        error = "--screenshot needs a file name";
        return std::nullopt;
      }
      o.screenshot = v;
    } else if (arg == "--through-windows") {
      o.throughWindows = true;
    } else if (arg == "--script") {
      const char* v = value("--script");
      if (!v) return std::nullopt;
      if (!*v) {
        error = "--script needs a file name, or - for standard input";
        return std::nullopt;
      }
      o.script = v;
      o.scriptGiven = true;
    } else if (arg == "--start-time") {
      const char* v = value("--start-time");
      if (!v) return std::nullopt;
      // Kept as text; RunScript checks its form and its year.
      o.startTime = v;
    } else if (arg == "--script-from") {
      const char* v = value("--script-from");
      if (!v) return std::nullopt;
      char* end = nullptr;
      const long line = std::strtol(v, &end, 10);
      if (!*v || *end || line < 1 || line > 1000000) {
        error = "--script-from needs a script line number, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
      o.scriptFrom = static_cast<int>(line);
    } else if (arg == "--debug-hud") {  // for developers: not in the usage text
      o.debugHud = true;
    } else if (arg == "--demo-board") {  // for developers: not in the usage text
      o.demoBoard = true;
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  if (o.headless && !o.screenshot.empty()) {
    error = "--screenshot needs the window: leave out --headless";
    return std::nullopt;
  }
  // A level below 1 here means --level was absent, since the loop refuses such a number when it is
  // given.
  if ((o.movesGiven || o.dump || o.bot) && (!o.headless || o.level < 1)) {
    error = "--moves, --dump and --bot go with --headless and --level N";
    return std::nullopt;
  }
  // --level, --headless and --window stay allowed: the script's launch uses them.
  if (o.scriptGiven && (o.movesGiven || o.dump || o.bot || !o.screenshot.empty() || o.demoBoard)) {
    error = "--script plays on its own: leave out --moves, --dump, --bot, --screenshot and --demo-board";
    return std::nullopt;
  }
  if (o.throughWindows && !o.bot) {
    error = "--through-windows goes with --bot";
    return std::nullopt;
  }
  if (o.scriptFrom && !o.scriptGiven) {
    error = "--script-from goes with --script";
    return std::nullopt;
  }
  if (!o.startTime.empty() && !o.scriptGiven) {
    error = "--start-time goes with --script";
    return std::nullopt;
  }
  if (o.movesGiven && o.bot) {
    error = "--moves and --bot cannot be used together";
    return std::nullopt;
  }
  // Together with the check before it, this also keeps --dump from going with --bot.
  if (o.dump && !o.movesGiven) {
    error = "--dump goes with --moves (--dump --moves '' prints the board alone)";
    return std::nullopt;
  }
  // Only spaces and semicolons count as no move, so "; ;" stops here while "0,0>1,0" passes.
  // Whether the swaps are well formed is left to ParseMoves. With --dump an empty list is allowed,
  // as there is still a board to print.
  if (o.movesGiven && !o.dump && o.moves.find_first_not_of(" ;") == std::string::npos) {
    error = "--moves has no move to play: give swaps \"c,r>c,r;c,r>c,r\" (or add --dump to print the board alone)";
    return std::nullopt;
  }
  return o;
}

std::string DefaultDataDir() {
  // A relative XDG_DATA_HOME is ignored, as the XDG rules ask: it would put the player's
  // progress wherever the game happened to be started from.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/plumtuck";
  // Reached when XDG_DATA_HOME is unset, empty or relative.
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/plumtuck";
  // With no home folder either, the data goes under the current directory.
  return ".plumtuck";
}
