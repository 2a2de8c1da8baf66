#pragma once
// The outside services the game talks to, one instance each for the process.
// The app (or a test) installs implementations; offline ones stand in otherwise.
#include <memory>

#include "services/analytics.h"
#include "services/game_services.h"
#include "services/video_ads.h"

struct Services {
  std::unique_ptr<VideoAds> ads;
  std::unique_ptr<GameServices> gameServices;
  std::unique_ptr<Analytics> analytics;
  GameServicesIds ids;

  static Services& Get();
  /// Back to the offline implementations (analytics to `analyticsPath`, in memory when empty).
  static void Reset(const std::string& analyticsPath = {});
};
