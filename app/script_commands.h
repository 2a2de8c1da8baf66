#pragma once
// The commands of a script for the script driver: one a line, read and
// checked in full before any of them runs.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "board/game_state.h"

/// One command of a script, with the line it came from.
struct ScriptCommand {
  enum class Verb { Wait, Until, Press, Swap, Back, Pause, Resume, Quit, Kill, Restart, Clock, State, Board, Expect, Shot, Scroll, Wheel, Call };
  int line = 0;
  Verb verb = Verb::State;
  std::string text;    // the line as written, for messages
  double seconds = 0;  // wait, until (the time limit), restart, kill, clock; scroll: pixels; wheel: notches
  GameState state = GameState::Map;  // until
  std::string arg;     // press: the path; swap: the move; shot: the file; expect: the field; call: the operation
  std::string value;   // expect: the value the field must have
};

/// Reads a whole script. `#` starts a comment; blank lines are skipped. On the first
/// malformed line: nothing, and `error` names the line and what is wrong with it.
std::optional<std::vector<ScriptCommand>> ParseScript(std::istream& in, std::string& error);

/// A GameState member by its name.
std::optional<GameState> GameStateByName(const std::string& name);

/// A number of seconds as a script writes it ("1.5"; "+60" and "-60" only where `signedOk`).
bool ParseScriptNumber(const std::string& text, bool signedOk, double& out);
/// A number as a message shows it.
std::string ScriptNumber(double v);

/// The profile's operations meant for buttons that the game itself never calls
/// (the second ad network's), which `call` stands in for.
bool ScriptCallable(const std::string& operation);
