/*
 * Turns the text of a script into a checked list of commands for the driver. Text comes in through
 * a bounded reader, from a file or from standard input. Two passes then go over it on their own:
 * the header pass looks only at comment lines that set up the run, while the command pass cuts
 * comments off and matches each remaining line against one table of verbs. Both passes count lines
 * from 1 and stop at the first bad line, so a script with an error yields no commands at all.
 * Failures come back as an empty optional with a message in `error`.
 */
#include "script_commands.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>

#include "game/scripted_play.h"

namespace {

using Verb = ScriptCommand::Verb;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

struct VerbInfo {
  const char* name;
  Verb verb;
  const char* usage;
};
// The first word of a line must equal a name here exactly, case included, and the usage text is
// what a wrong argument list is answered with. A verb missing from this table cannot be written in
// a script, even if the driver handles it.
constexpr VerbInfo kVerbs[] = {
    {"wait", Verb::Wait, "wait SECONDS"},
    {"until", Verb::Until, "until STATE SECONDS"},
    {"press", Verb::Press, "press NAME[/NAME...]"},
    {"swap", Verb::Swap, "swap COL,ROW>COL,ROW or swap hint"},
    {"back", Verb::Back, "back (the back key: closes the window in front, pauses play, quits the start screen)"},
    {"pause", Verb::Pause, "pause"},
    {"resume", Verb::Resume, "resume"},
    {"quit", Verb::Quit, "quit"},
    {"restart", Verb::Restart, "restart SECONDS (the time the app stays closed, may be negative)"},
    {"kill", Verb::Kill, "kill SECONDS (the game killed at once; run.sh starts it again SECONDS later)"},
    {"clock", Verb::Clock, "clock +SECONDS or clock -SECONDS"},
    {"scroll", Verb::Scroll, "scroll +PIXELS or scroll -PIXELS (a drag of the map: + moves up it)"},
    {"wheel", Verb::Wheel, "wheel NOTCHES (the mouse wheel: 3 rolls it up three notches, -3 down)"},
    {"state", Verb::State, "state"},
    {"board", Verb::Board, "board"},
    {"names", Verb::Names, "names (the buttons that press can tap now)"},
    {"shot", Verb::Shot, "shot FILE.png"},
    {"layout", Verb::Layout, "layout (fails when a shown button or label leaves the screen or is covered at its centre)"},
    {"call", Verb::Call, "call ShowNetworkRewardedAd, call ShowAds or call CacheInterestial"},
    {"expect", Verb::Expect, "expect FIELD VALUE (a field of the state line: expect Lifes 5, expect Gems >= 10)"},
};

// A UTF-8 byte-order mark: invisible in an editor, so a script's first word would look right
// and still be unknown.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads at most kMaxScriptBytes + 1 bytes: one more than a script may hold says it is too long.
bool ReadBounded(std::istream& in, std::string& text) {
  char buffer[8192];
  // A text of exactly 1048576 bytes fills 128 buffers and still meets this condition, so one more
  // read runs and finds the end. A single byte beyond that makes the size exceed the limit and the
  // result false.
  while (in && text.size() <= kMaxScriptBytes) {
    in.read(buffer, sizeof buffer);
    // The last read is usually short and puts the stream in a failed state, yet its bytes count:
    // gcount() tells how many arrived, and they are appended before the loop looks at the stream
    // again.
    text.append(buffer, static_cast<size_t>(in.gcount()));
  }
  return text.size() <= kMaxScriptBytes;
}

std::string TooLong(const std::string& what) {
  return what + " is longer than " + std::to_string(kMaxScriptBytes / 1024) + " KB, more than a script can be";
}

}  // namespace

std::optional<std::string> ReadScriptText(const std::string& path, std::istream& standardInput, std::string& error) {
  std::string text;
  if (path == "-") {
    if (!ReadBounded(standardInput, text)) {
      error = TooLong("the script on standard input");
      return std::nullopt;
    }
    return text;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  // The error_code form reports failure without throwing. A missing file may set `ec` as well, so
  // not_found is tested before `ec` to keep its own message.
  const fs::file_status status = fs::status(path, ec);
  const std::string named = "cannot read the script " + path + ": ";
  if (status.type() == fs::file_type::not_found) {
    error = named + "it does not exist";
    return std::nullopt;
  }
  if (ec) {
    error = named + ec.message();
    return std::nullopt;
  }
  if (fs::is_directory(status)) {
    error = named + "it is a folder, not a script file";
    return std::nullopt;
  }
  // Pipes and devices stop here, because the size check below needs a regular file; a pipe can
  // still be given through "-".
  if (!fs::is_regular_file(status)) {
    error = named + "it is not a regular file (give - to read the script from standard input)";
    return std::nullopt;
  }
  // When measuring fails, file_size returns the largest possible value, which would look like a
  // huge file. Testing `ec` after the call keeps that from being reported as too long, and the
  // bounded read then decides.
  if (fs::file_size(path, ec) > kMaxScriptBytes && !ec) {
    error = named + TooLong("it");
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = named + "it cannot be opened";
    return std::nullopt;
  }
  if (!ReadBounded(file, text)) {  // it grew since it was measured
    error = named + TooLong("it");
    return std::nullopt;
  }
  // ReadBounded ends its loop the same way at the end of the file and on a read error; only bad()
  // tells the two apart.
  if (file.bad()) {
    error = named + "reading it failed";
    return std::nullopt;
  }
  return text;
}

std::optional<ScriptHeader> ReadScriptHeader(const std::string& text, std::string& error) {
  ScriptHeader header;
  std::istringstream in(text);
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    if (n == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    // The same lines tests/scripts/run.sh reads: "# levels:" and "# env:" at the start of a line.
    auto value = [&line](std::string_view key) -> std::optional<std::string> {
      // An absent key gives nullopt, while a key with nothing after it gives an empty string, so
      // the callers can report the second as an error. "# env:  A=b" gives "A=b".
      if (!line.starts_with(key)) return std::nullopt;
      const size_t from = line.find_first_not_of(' ', key.size());
      return from == std::string::npos ? std::string() : line.substr(from);
    };
    // Once a name is set, later "# levels:" lines are ignored without being checked.
    if (auto levels = value("# levels:"); levels && header.levels.empty()) {
      // The name has to be a single folder name, so separators and the two dot entries are
      // refused.
      if (levels->empty() || levels->find('/') != std::string::npos || *levels == "." || *levels == "..") {
        error = "line " + std::to_string(n) + " (" + line + "): \"# levels:\" needs the name of a folder of levels/";
        return std::nullopt;
      }
      header.levels = *levels;
    } else if (auto env = value("# env:")) {
      // The split is at the first '=': "A=b=c" sets A to "b=c", and "A=" sets it to an empty
      // value. Without any '=' the name stays empty and the line is refused below, so `eq` is a
      // real position when the pair is stored.
      const size_t eq = env->find('=');
      const std::string name = eq == std::string::npos ? std::string() : env->substr(0, eq);
      const bool named = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
                         name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") ==
                             std::string::npos;
      if (!named) {
        error = "line " + std::to_string(n) + " (" + line + "): \"# env:\" needs NAME=VALUE";
        return std::nullopt;
      }
      header.env.emplace_back(name, env->substr(eq + 1));
    }
  }
  return header;
}

// Keep this list in step with the Call case of ScriptDriver::Execute, which compares two of the
// names and takes whatever is left as CacheInterestial.
bool ScriptCallable(const std::string& operation) {
  return operation == "ShowNetworkRewardedAd" || operation == "ShowAds" || operation == "CacheInterestial";
}

// A number of seconds: digits with an optional fraction, signed only where `signedOk`.
bool ParseScriptNumber(const std::string& text, bool signedOk, double& out) {
  if (text.empty()) return false;
  if (!signedOk && (text[0] == '+' || text[0] == '-')) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // The whole word must be used up, so "1.5x" fails. The bound is 3153600000, a hundred years of
  // seconds, which leaves ample room in 64 bits when the driver multiplies by a million. `out` may
  // be overwritten even when the result is false.
  return end && *end == '\0' && std::isfinite(out) && std::fabs(out) <= 100.0 * 365 * 86400;
}

std::string ScriptNumber(double v) {
  std::ostringstream out;
  // Default stream formatting keeps six significant digits: 1.5 shows as "1.5", 1234567 as
  // "1.23457e+06".
  out << v;
  return out.str();
}

std::optional<GameState> GameStateByName(const std::string& name) {
  // Tries the values from 0 up to WaitForFailed; a state numbered above that would not be found.
  for (int i = 0; i <= static_cast<int>(GameState::WaitForFailed); ++i)
    if (name == GameStateName(static_cast<GameState>(i))) return static_cast<GameState>(i);
  return std::nullopt;
}

std::optional<std::vector<ScriptCommand>> ParseScript(std::istream& in, std::string& error) {
  std::vector<ScriptCommand> commands;
  int n = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++n;
    if (n == 1 && raw.starts_with(kByteOrderMark)) raw.erase(0, kByteOrderMark.size());
    // The cut ignores context, so no argument can contain '#', not even the value of an expect.
    std::string text = raw.substr(0, raw.find('#'));
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::vector<std::string> w = Words(text);
    if (w.empty()) continue;
    // The same blanks as the words are split at (a form feed or a vertical tab among them).
    const char* blanks = " \t\n\v\f\r";
    // At least one word was found, so both searches succeed.
    const size_t first = text.find_first_not_of(blanks), last = text.find_last_not_of(blanks);
    const std::string trimmed = text.substr(first, last - first + 1);
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(n) + " (" + trimmed + "): " + why;
      return std::nullopt;
    };
    const VerbInfo* info = nullptr;
    for (const VerbInfo& v : kVerbs)
      if (w[0] == v.name) info = &v;
    if (!info) {
      error = "line " + std::to_string(n) + ": unknown command \"" + w[0] +
              "\" (commands: wait, until, press, swap, back, pause, resume, quit, kill, restart, clock, scroll, wheel, state, board, names, expect, shot, call)";
      return std::nullopt;
    }
    ScriptCommand c;
    c.line = n;
    c.verb = info->verb;
    c.text = trimmed;
    const size_t args = w.size() - 1;
    auto usage = [&] { return fail(std::string("expected \"") + info->usage + "\""); };
    switch (c.verb) {
      case Verb::Wait:
        if (args != 1 || !ParseScriptNumber(w[1], false, c.seconds)) return usage();
        break;
      case Verb::Until: {
        if (args != 2 || !ParseScriptNumber(w[2], false, c.seconds)) return usage();
        const auto state = GameStateByName(w[1]);
        if (!state) return fail("\"" + w[1] + "\" is not a game state (Map, PrepareGame, Playing, Pause, ...)");
        c.state = *state;
        break;
      }
      case Verb::Press:
        // Refusing a slash at either end or two in a row means ResolvePath never gets an empty
        // name: "A/B" passes, "/A" and "A//B" do not.
        if (args != 1 || w[1].front() == '/' || w[1].back() == '/' || w[1].find("//") != std::string::npos)
          return usage();
        c.arg = w[1];
        break;
      case Verb::Swap: {
        if (args != 1) return usage();
        c.arg = w[1];
        if (w[1] == "hint") break;  // the move the hint search proposes
        std::string why;
        // ScriptDriver::Swap parses this text again and takes the first move without looking for
        // an error, so it relies on exactly one valid move being required here.
        const auto moves = ParseMoves(w[1], why);
        if (!moves || moves->size() != 1) return fail(moves ? std::string("one move per swap") : why);
        c.arg = w[1];
        break;
      }
      case Verb::Restart:
      case Verb::Kill:
        if (args != 1 || !ParseScriptNumber(w[1], true, c.seconds)) return usage();
        break;
      case Verb::Clock:
        // The sign is compulsory, since the clock is moved by an amount and not set: "clock 60" is
        // refused, "clock +60" accepted.
        if (args != 1 || (w[1][0] != '+' && w[1][0] != '-') || !ParseScriptNumber(w[1], true, c.seconds))
          return usage();
        break;
      case Verb::Scroll:
        if (args != 1 || (w[1][0] != '+' && w[1][0] != '-') || !ParseScriptNumber(w[1], true, c.seconds))
          return usage();
        break;
      case Verb::Call:
        if (args != 1 || !ScriptCallable(w[1])) return usage();
        c.arg = w[1];
        break;
      case Verb::Wheel:
        // Each notch costs the driver a frame, so the count is capped at 1000; zero would roll
        // nothing.
        if (args != 1 || !ParseScriptNumber(w[1], true, c.seconds) || c.seconds == 0 || std::fabs(c.seconds) > 1000)
          return usage();
        break;
      case Verb::Shot:
        if (args != 1) return usage();
        c.arg = w[1];
        break;
      case Verb::Expect: {
        if (args < 2) return usage();
        c.arg = w[1];
        // The value is the rest of the line, spaces and all (a list of windows, a toast):
        // what follows the command and the field and the blanks after them.
        const size_t field = trimmed.find_first_not_of(blanks, trimmed.find_first_of(blanks));
        // For "expect Gems >= 10" the field starts at 7 and is 4 long, so the search starts at 11
        // and the value is ">= 10". The check for two arguments guarantees that a value is found.
        c.value = trimmed.substr(trimmed.find_first_not_of(blanks, field + w[1].size()));
        break;
      }
      // Verbs without a case of their own take no arguments, so a new verb that takes some needs a
      // case above.
      default:
        if (args != 0) return usage();
    }
    commands.push_back(std::move(c));
  }
  return commands;
}

