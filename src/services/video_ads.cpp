/*
 * Answers for a video-ad service without a network: readiness comes from a flag and a list, and a
 * show is recorded before its result is reported.
 */
#include "services/video_ads.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/log.h"

void OfflineVideoAds::Initialize(const std::string& gameId, bool testMode) {
  initialized_ = true;
  // The variable can only turn notReady on; unset, empty or "0" leaves the flag as it was.
  if (const char* env = std::getenv("PLUMTUCK_ADS_NOT_READY"); env && *env && std::strcmp(env, "0") != 0) notReady = true;
  engine::Log::Info("Advertisements ready (offline" + std::string(testMode ? ", test mode" : "") +
                    (gameId.empty() ? "" : ", game " + gameId) + ")");
}

bool OfflineVideoAds::IsReady(const std::string& placement) const {
  if (notReady) return false;
  return std::find(unavailable.begin(), unavailable.end(), placement) == unavailable.end();
}

void OfflineVideoAds::Show(const std::string& placement, std::function<void(AdShowResult)> done) {
  shown.push_back(placement);
  engine::Log::Info("Advertisement shown: " + placement);
  // The callback moves to the presenter, which then owes the answer.
  if (presenter) presenter(placement, std::move(done));
  else if (done) done(AdShowResult::Finished);
}
