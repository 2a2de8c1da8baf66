#pragma once
// Every key of the player's store. Code that reads or writes the store names
// its key here; folders below meta/ are handed the key (or the value) by game/.
#include <cstdio>
#include <string>

#include "rules/boost_type.h"

namespace StoredKeys {

inline constexpr const char* DateOfExit = "DateOfExit";        // instant (UTC) up to which the refill of lives was counted
inline constexpr const char* Gems = "Gems";
inline constexpr const char* Lauched = "Lauched";              // 1 once the first launch has set the defaults
inline constexpr const char* Lifes = "Lifes";
inline constexpr const char* Music = "Music";                  // 1 music on, 0 off
inline constexpr const char* Spin = "Spin";                    // instant (UTC) of the wheel's last spin
inline constexpr const char* Spinned = "Spinned";              // spins of the wheel in the current 24 hours
inline constexpr const char* Sound = "Sound";                  // 1 effects on, 0 off
inline constexpr const char* OpenLevel = "OpenLevel";          // the level the map last opened
inline constexpr const char* OpenLevelTest = "OpenLevelTest";  // >0: go straight into OpenLevel
inline constexpr const char* Rated = "Rated";
inline constexpr const char* RemoveAds = "RemoveAds";
inline constexpr const char* RestLifeTimer = "RestLifeTimer";  // seconds until the next life
inline constexpr const char* WheelPrize = "WheelPrize";        // "Type count": a started spin's prize, until it is paid
inline constexpr const char* UnlockLevel = "UnlockLevel";      // the highest level won

/// The best stars of a level: "Level.007.StarsCount".
inline std::string LevelStars(int level) {
  char key[40];
  std::snprintf(key, sizeof key, "Level.%03d.StarsCount", level);
  return key;
}

/// The best score of a level: "Score7".
inline std::string LevelScore(int level) { return "Score" + std::to_string(level); }

/// Offline game services: an achievement's progress ("Achievement.achievement_grassy_land", 0…100)
/// and the best score reported to a leaderboard ("Leaderboard.leaderboard_highest_level").
inline std::string Achievement(const std::string& id) { return "Achievement." + id; }
inline std::string Leaderboard(const std::string& id) { return "Leaderboard." + id; }

/// The inventory count of a booster: its member name ("Packages", "Colorful_bomb", ...).
inline std::string Booster(BoostType type) { return BoostTypeName(type); }

}  // namespace StoredKeys
