// Fuzzes the parser of --moves ("c,r>c,r;c,r>c,r"). Whatever the text, it
// either gives moves to neighbouring cells, which print back to a text that
// parses to the same moves, or it refuses with a reason.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/scripted_play.h"

#include "fuzz_failure.h"

namespace {

std::string Print(const std::vector<ScriptedMove>& moves) {
  std::string text;
  for (const ScriptedMove& m : moves)
    text += std::to_string(m.fromCol) + "," + std::to_string(m.fromRow) + ">" + std::to_string(m.toCol) + "," +
            std::to_string(m.toRow) + ";";
  return text;
}

bool Same(const std::vector<ScriptedMove>& a, const std::vector<ScriptedMove>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].fromCol != b[i].fromCol || a[i].fromRow != b[i].fromRow || a[i].toCol != b[i].toCol ||
        a[i].toRow != b[i].toRow)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto moves = ParseMoves(text, error);
  if (!moves) {
    if (error.empty()) Fail("refused without a reason", text);
    return 0;
  }
  for (const ScriptedMove& m : *moves) {
    if (m.fromCol < 0 || m.fromRow < 0 || m.toCol < 0 || m.toRow < 0) Fail("a negative cell", text);
    if (std::abs(m.fromCol - m.toCol) + std::abs(m.fromRow - m.toRow) != 1) Fail("a move to a far cell", text);
  }
  std::string again;
  const auto reparsed = ParseMoves(Print(*moves), again);
  if (!reparsed) Fail("its own moves, printed, do not parse: " + again, text);
  if (!Same(*moves, *reparsed)) Fail("its own moves, printed, parse to other moves", text);
  return 0;
}
