#pragma once
// The profile's settings (caps, the refill period, first-launch gems, game
// speed...), with their defaults in one place. The "profile" asset
// (assets/profile.txt) may override any of them with `key = value` lines;
// '#' starts a comment. A line that cannot be read, an unknown key or a value
// of the wrong kind or out of range is logged with its line number and the
// default kept.
#include <string>

struct ProfileConfig {
  int CapOfLife = 5;                      // most lives the player can hold
  float TotalTimeForRestLifeHours = 0;    // the refill period: hours part,
  float TotalTimeForRestLifeMin = 15;     // minutes part
  float TotalTimeForRestLifeSec = 60;     // and seconds part (16 minutes in all)
  int FirstGems = 20;                     // gems of the very first launch
  int rewardedGems = 10;                  // gems a video watched from the gem shop pays
  bool losingLifeEveryGame = false;       // false: a won level gives back the life it took
  float timeScale = 0.9f;                 // game speed while playing
  int maxLevels = 200;
  int ShowRateEvery = 0;                  // every how many played levels the rate prompt may show
  std::string adsGameId;                  // set-up of the video-ad service
  bool testMode = false;

  /// Seconds from one life to the next.
  float RefillPeriod() const {
    return TotalTimeForRestLifeHours * 3600 + TotalTimeForRestLifeMin * 60 + TotalTimeForRestLifeSec;
  }
};

/// Reads `key = value` lines over `config`; `source` names the text in log lines.
/// Returns the number of lines refused (each logged).
int ParseProfileConfig(const std::string& text, ProfileConfig& config, const std::string& source = "profile");
