#pragma once
// The game-services platform: achievements and the leaderboard. The local
// player's reports are kept in memory by the offline implementation.
#include <cstdint>
#include <map>
#include <string>

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
  virtual void ReportScore(const std::string& leaderboardId, int64_t score) = 0;
};

class OfflineGameServices : public GameServices {
 public:
  void ReportProgress(const std::string& achievementId, double progress) override { achievements[achievementId] = progress; }
  void ReportScore(const std::string& leaderboardId, int64_t score) override {
    scores[leaderboardId] = score;
    ++scoreReports;
  }
  std::map<std::string, double> achievements;
  std::map<std::string, int64_t> scores;
  int scoreReports = 0;
};

/// The identifiers given by the game-services console (settings).
struct GameServicesIds {
  std::string achievement_grassy_land = "achievement_grassy_land";
  std::string achievement_strange_world = "achievement_strange_world";
  std::string achievement_desert_land = "achievement_desert_land";
  std::string achievement_mountain_land = "achievement_mountain_land";
  std::string achievement_ice_land = "achievement_ice_land";
  std::string leaderboard_highest_level = "leaderboard_highest_level";
  /// The achievement won with a level, or empty.
  std::string AchievementForLevel(int level) const;
};
