#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>

#include "game/bot.h"
#include "game/class_state.h"
#include "game/scenes.h"
#include "meta/stored_keys.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "verbs.h"

namespace fs = std::filesystem;

namespace {

/// The level numbers of the N.txt files of a folder, in order.
std::vector<int> LevelNumbers(const std::string& dir) {
  std::vector<int> levels;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() != ".txt" || stem.empty() || stem.size() > 6 || stem[0] == '0') continue;
    if (!std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    levels.push_back(std::stoi(stem));
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

BotResult PlayOnce(const std::string& dir, int level, uint64_t seed) {
  ResetClassLevelState();
  engine::Engine e({"", PLUMTUCK_ASSETS_DIR, seed}, std::make_unique<engine::HeadlessBackend>());
  e.resources.MapFolder("Levels", dir);
  RegisterScenes(e);
  e.settings().SetInt(StoredKeys::OpenLevel, level);
  e.settings().SetInt(StoredKeys::OpenLevelTest, level);
  e.LoadScene("game");
  BotResult r = PlayWithBot(e);
  e.Quit();
  return r;
}

}  // namespace

int PlayVerb(const std::string& dir, int plays) {
  engine::Log::SetEcho(false);
  const std::vector<int> levels = LevelNumbers(dir);
  if (levels.empty()) {
    std::cerr << "no level files N.txt in " << dir << "\n";
    return 1;
  }
  bool allFinished = true;
  for (int level : levels) {
    int wins = 0, stars = 0, moves = 0, unfinished = 0;
    for (int seed = 1; seed <= plays; ++seed) {
      const BotResult r = PlayOnce(dir, level, static_cast<uint64_t>(seed));
      wins += r.won;
      stars += r.stars;
      moves += r.moves;
      unfinished += !r.finished;
    }
    allFinished = allFinished && unfinished == 0;
    char line[256];
    std::snprintf(line, sizeof line,
                  "{\"level\":%d, \"plays\":%d, \"wins\":%d, \"meanStars\":%.2f, \"meanMoves\":%.2f, \"unfinished\":%d}",
                  level, plays, wins, static_cast<double>(stars) / plays, static_cast<double>(moves) / plays,
                  unfinished);
    std::cout << line << std::endl;
  }
  return allFinished ? 0 : 1;
}
