#include "services/video_ads.h"

#include <algorithm>

#include "platform/log.h"

void OfflineVideoAds::Initialize(const std::string& gameId, bool testMode) {
  initialized_ = true;
  engine::Log::Info("Advertisements ready (offline" + std::string(testMode ? ", test mode" : "") +
                    (gameId.empty() ? "" : ", game " + gameId) + ")");
}

bool OfflineVideoAds::IsReady(const std::string& placement) const {
  return std::find(unavailable.begin(), unavailable.end(), placement) == unavailable.end();
}

void OfflineVideoAds::Show(const std::string& placement, std::function<void(AdShowResult)> done) {
  shown.push_back(placement);
  engine::Log::Info("Advertisement shown: " + placement);
  if (done) done(AdShowResult::Finished);
}
