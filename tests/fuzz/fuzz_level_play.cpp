// Fuzzes a level file through the whole of play: the board built from it,
// filled, and a few seconds of game time played by the bot, headless. Nothing
// may crash, leak or hang, and each time the board settles it must keep the
// board's rules (every piece in one cell, none in a hole or a block, none
// hanging, no line left standing). Texts the loader refuses stop there: the
// parser has its own target.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "board/board.h"
#include "game/bot.h"
#include "game/class_state.h"
#include "game/level_manager.h"
#include "game/scenes.h"
#include "meta/stored_keys.h"
#include "pieces/field_checks.h"
#include "platform/engine.h"
#include "platform/log.h"

#include "fuzz_failure.h"
#include "file_board.h"

namespace {

// Game time each input is played for; enough for a few moves and their cascades.
constexpr double kGameSeconds = 8;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    FileBoard parsed;
    if (!parsed.ProcessGameDataFromString(text)) return 0;
    // Boards past the size of a phone screen only cost time here; the parser's target covers them.
    if (parsed.maxCols > 12 || parsed.maxRows > 12) return 0;
  }
  engine::Log::Clear();
  ResetClassLevelState();
  uint64_t seed = 1;
  for (uint8_t b : text) seed = seed * 31 + b;
  engine::Engine e({"", PLUMTUCK_ASSETS_DIR, seed}, std::make_unique<engine::HeadlessBackend>());
  e.resources.PutText("Levels/1", text);
  RegisterScenes(e);
  e.settings().SetInt(StoredKeys::OpenLevel, 1);
  e.settings().SetInt(StoredKeys::OpenLevelTest, 1);
  e.LoadScene("game");
  PlayWithBot(e, kGameSeconds, [&text] {
    if (!LevelManager::THIS) return;
    const auto faults = SettledFieldFaults(*LevelManager::THIS);
    if (!faults.empty()) Fail("the settled board breaks a rule: " + faults.front(), text);
  });
  e.Quit();
  return 0;
}
