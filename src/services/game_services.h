#pragma once
// The game-services platform: achievements and the leaderboard. The local
// player's reports are kept in memory by the offline implementation.
#include <cstdint>
#include <map>
#include <string>

#include <functional>

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual bool IsSignedIn() const = 0;
  /// Starts sign-in; its result is not awaited.
  virtual void SignIn() = 0;
  virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
  /// Steps of an incremental achievement (nothing in the game reports any yet).
  virtual void IncrementAchievement(const std::string& achievementId, int steps) = 0;
  virtual void ReportScore(const std::string& leaderboardId, int64_t score) = 0;
  /// The platform's own screens.
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;
};

/// The offline platform: the local player is signed in at once, reports are
/// kept in memory (the profile also keeps them in the player's store), and the
/// screens are the game's own window, opened through `screen`.
class OfflineGameServices : public GameServices {
 public:
  bool IsSignedIn() const override { return signedIn; }
  void SignIn() override { signedIn = true; }
  void IncrementAchievement(const std::string& achievementId, int steps) override { increments[achievementId] += steps; }
  void ShowAchievementsUI() override {
    if (screen) screen(false);
  }
  void ShowLeaderboardUI() override {
    if (screen) screen(true);
  }
  bool signedIn = false;
  std::map<std::string, int> increments;
  /// Opens the game's window of the achievements (false) or the leaderboard (true).
  std::function<void(bool leaderboard)> screen;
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
  /// The app's page in the store (shared with the screenshot).
  std::string storeLink = "market://details?id=com.plumtuck.game";
  /// The achievement won with a level, or empty.
  std::string AchievementForLevel(int level) const;
};
