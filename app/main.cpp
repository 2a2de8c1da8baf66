// plumtuck: the game. Without a window yet, --headless runs the game scene
// for a few seconds and prints where it stands.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "game/level_manager.h"
#include "game/scenes.h"
#include "options.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "services/analytics.h"
#include "services/services.h"

namespace {

std::string AssetsDir() {
  if (const char* env = std::getenv("PLUMTUCK_ASSETS"); env && *env) return env;
  return PLUMTUCK_ASSETS_DIR;
}

void PrintState(const LevelManager* lm) {
  if (!lm) {
    std::cout << "{\"state\":null}\n";
    return;
  }
  std::cout << "{\"state\":" << JsonQuote(GameStateName(lm->gameStatus())) << ",\"level\":" << lm->currentLevel
            << ",\"target\":" << static_cast<int>(lm->target) << ",\"limitType\":" << static_cast<int>(lm->limitType)
            << ",\"Limit\":" << lm->Limit << ",\"maxCols\":" << lm->maxCols << ",\"maxRows\":" << lm->maxRows
            << ",\"Score\":" << LevelManager::Score << "}\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto parsed = ParseOptions(argc, argv, error);
  if (!parsed) {
    std::cerr << "plumtuck: " << error << "\n" << UsageText();
    return 2;
  }
  Options opt = *parsed;
  if (opt.help) {
    std::cout << UsageText();
    return 0;
  }
  if (!opt.headless) {
    std::cerr << "plumtuck: the game window is not built yet; running headless (--headless).\n";
    opt.headless = true;
  }

  const std::string dataDir = opt.dataDir.empty() ? DefaultDataDir() : opt.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    std::cerr << "plumtuck: cannot use the data folder " << dataDir << ": " << ec.message() << "\n";
    return 1;
  }
  engine::Log::SetFile(dataDir + "/plumtuck.log");
  Services::Reset(dataDir + "/analytics.jsonl");

  const uint64_t seed = opt.seedGiven ? opt.seed
                                      : static_cast<uint64_t>(
                                            std::chrono::steady_clock::now().time_since_epoch().count());
  engine::Engine e({dataDir, AssetsDir(), seed}, std::make_unique<engine::HeadlessBackend>());
  if (!opt.levelsDir.empty()) e.resources.MapFolder("Levels", opt.levelsDir);
  RegisterScenes(e);

  if (opt.level > 0) {  // straight into the level, through the level-testing shortcut
    e.settings().SetInt("OpenLevel", opt.level);
    e.settings().SetInt("OpenLevelTest", opt.level);
  }
  e.LoadScene(opt.level > 0 ? "game" : "main");
  e.RunFor(opt.seconds);
  PrintState(LevelManager::THIS);
  const bool failed = opt.level > 0 && LevelManager::THIS && LevelManager::THIS->gameStatus() == GameState::Map;
  e.Quit();
  e.settings().Save();
  return failed ? 1 : 0;
}
