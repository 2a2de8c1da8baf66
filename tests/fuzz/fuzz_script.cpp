// Fuzzes the script driver's reader (plumtuck --script). Whatever the text,
// it reads to commands that each name a line of the text and carry what their
// verb needs (a game state, a time that is a number, a single move, a path
// with no empty name), or it refuses naming a line; the same text always
// reads the same way.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "script_commands.h"
#include "game/scripted_play.h"

#include "fuzz_failure.h"

namespace {

using Verb = ScriptCommand::Verb;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  int lines = 1;
  for (char c : text) lines += c == '\n';
  std::istringstream in(text), again(text);
  std::string error, error2;
  const auto commands = ParseScript(in, error);
  const auto commands2 = ParseScript(again, error2);
  if (commands.has_value() != commands2.has_value() || error != error2) Fail("the same text read two ways", text);
  if (!commands) {
    if (error.rfind("line ", 0) != 0) Fail("refused without naming a line: " + error, text);
    const int line = std::atoi(error.c_str() + 5);
    if (line < 1 || line > lines) Fail("refused naming line " + std::to_string(line), text);
    return 0;
  }
  int last = 0;
  for (const ScriptCommand& c : *commands) {
    if (c.line <= last || c.line > lines) Fail("a command of line " + std::to_string(c.line), text);
    last = c.line;
    if (!std::isfinite(c.seconds)) Fail("a time that is not a number", text);
    switch (c.verb) {
      case Verb::Wait:
      case Verb::Until:
        if (c.seconds < 0) Fail("a negative wait", text);
        if (c.verb == Verb::Until && GameStateByName(GameStateName(c.state)) != c.state)
          Fail("a state that does not read back", text);
        break;
      case Verb::Press:
        if (c.arg.empty() || c.arg.front() == '/' || c.arg.back() == '/' || c.arg.find("//") != std::string::npos)
          Fail("a path with an empty name: " + c.arg, text);
        break;
      case Verb::Swap: {
        if (c.arg == "hint") break;  // the move the hint search proposes
        std::string why;
        const auto moves = ParseMoves(c.arg, why);
        if (!moves || moves->size() != 1) Fail("a swap that is not one move", text);
        break;
      }
      case Verb::Wheel:
        if (c.seconds == 0 || std::fabs(c.seconds) > 1000) Fail("a wheel roll of nothing or of too much", text);
        break;
      case Verb::Expect:
        if (c.arg.empty() || c.value.empty()) Fail("an expectation without a field or a value", text);
        break;
      default:
        break;
    }
  }
  return 0;
}
