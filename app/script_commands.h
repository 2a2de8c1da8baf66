#pragma once
// The commands of a script for the script driver: one a line, read and
// checked in full before any of them runs.
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/game_state.h"

/// One command of a script, with the line it came from.
struct ScriptCommand {
  enum class Verb { Wait, Until, Press, Swap, Back, Pause, Resume, Quit, Kill, Restart, Clock, State, Board, Expect, Shot, Scroll, Wheel, Call, Names, Layout };
  int line = 0;
  Verb verb = Verb::State;
  std::string text;    // the line as written, for messages
  double seconds = 0;  // wait, until (the time limit), restart, kill, clock; scroll: pixels; wheel: notches
  GameState state = GameState::Map;  // until
  std::string arg;     // press: the path; swap: the move; shot: the file; expect: the field; call: the operation
  std::string value;   // expect: the value the field must have
};

/// Reads a whole script. `#` starts a comment; blank lines are skipped, and so is a UTF-8
/// byte-order mark at its start (which some editors write). On the first malformed line:
/// nothing, and `error` names the line and what is wrong with it.
std::optional<std::vector<ScriptCommand>> ParseScript(std::istream& in, std::string& error);

/// The most a script may hold: a script is a few hundred lines, and this bounds what is read
/// from a file or a pipe that never ends.
constexpr size_t kMaxScriptBytes = 1 << 20;

/// The whole text of the script `path` ("-": standard input, read up to its end), or nothing
/// and why in `error`: a folder, a device or anything else that is not a regular file, a file
/// that cannot be read, or a text longer than kMaxScriptBytes.
std::optional<std::string> ReadScriptText(const std::string& path, std::istream& standardInput, std::string& error);

/// What a script's own comment lines ask of its run, read before it starts:
/// "# levels: NAME" plays the level files of the folder levels/NAME beside the script,
/// each "# env: NAME=VALUE" sets a variable of the environment.
struct ScriptHeader {
  std::string levels;  // NAME of the first "# levels:" line, empty when there is none
  std::vector<std::pair<std::string, std::string>> env;
};
/// The header lines of a script's text; nothing, and the line and why in `error`, for an
/// "# env:" line that is no NAME=VALUE.
std::optional<ScriptHeader> ReadScriptHeader(const std::string& text, std::string& error);

/// A GameState member by its name.
std::optional<GameState> GameStateByName(const std::string& name);

/// A number of seconds as a script writes it ("1.5"; "+60" and "-60" only where `signedOk`).
bool ParseScriptNumber(const std::string& text, bool signedOk, double& out);
/// A number as a message shows it.
std::string ScriptNumber(double v);

/// The profile's operations meant for buttons that the game itself never calls
/// (the second ad network's), which `call` stands in for.
bool ScriptCallable(const std::string& operation);
