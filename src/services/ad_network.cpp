/*
 * Simulates an ad network: a show takes a cached video or loads one, asks the listeners, hands the
 * location to the presenter, and finishes with the closing events. Without a presenter this whole
 * chain runs inside ShowRewardedVideo, so listeners are called before that call returns.
 */
#include "services/ad_network.h"

#include "platform/log.h"

const char* ToString(AdNetworkError error) {
  switch (error) {
    case AdNetworkError::NoAdFound: return "no ad found";
    case AdNetworkError::Internal: return "internal error";
    case AdNetworkError::NetworkFailure: return "network failure";
    case AdNetworkError::TooManyConnections: return "too many connections";
  }
  return "unknown error";
}

void OfflineAdNetwork::Start(const std::string& appId, const std::string& appSignature) {
  started_ = true;
  engine::Log::Info("Second ad network started (offline" + (appId.empty() ? std::string() : ", app " + appId) +
                    (appSignature.empty() ? "" : ", signed") + ")");
  events.didInitialize.Raise(true);
}

void OfflineAdNetwork::CacheRewardedVideo(const std::string& location) {
  cacheRequests.push_back(location);
  if (noFill) {
    events.didFailToLoadRewardedVideo.Raise(location, AdNetworkError::NoAdFound);
    return;
  }
  cached.insert(location);
  events.didCacheRewardedVideo.Raise(location);
}

void OfflineAdNetwork::ShowRewardedVideo(const std::string& location) {
  if (!cached.contains(location)) {
    CacheRewardedVideo(location);
    if (!cached.contains(location)) return;  // the load failed and said so
  }
  // A refusal leaves the video cached for a later show.
  if (!events.shouldDisplayRewardedVideo.Ask(location)) {
    engine::Log::Info("Second ad network: rewarded video at " + location + " not allowed now");
    return;
  }
  // Taken out before the display and completion events: a listener may cache this location again
  // on completion, and a later erase would drop that new video.
  cached.erase(location);
  shown.push_back(location);
  events.willDisplayVideo.Raise(location);
  events.didDisplayRewardedVideo.Raise(location);
  if (presenter) {
    // The weak pointer expires together with the network, and the captured this is used only after
    // that check.
    std::weak_ptr<int> alive = alive_;
    presenter(location, [this, alive, location](NetworkVideoEnd end) {
      if (!alive.expired()) Ended(location, end);
    });
  } else {
    Ended(location, endWithoutPresenter);
  }
}

void OfflineAdNetwork::Ended(const std::string& location, NetworkVideoEnd end) {
  // Completion is raised before closing, so a reward is settled by the time didClose is heard.
  if (end == NetworkVideoEnd::Completed) events.didCompleteRewardedVideo.Raise(location, reward);
  events.didCloseRewardedVideo.Raise(location);
  events.didDismissRewardedVideo.Raise(location);
}
