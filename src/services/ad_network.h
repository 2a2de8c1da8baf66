#pragma once
// The second advertising network: rewarded videos (and interstitials and a
// more-apps screen) shown at named locations. It reports everything it does
// through its events; whoever listens adds itself and removes itself again.
// Before it shows an ad it asks its listeners whether it may.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/event.h"

/// The network's events are the engine's: tokens remove a listener again, and a
/// listener may add or remove listeners while it is raised.
template <class... Args>
using NetworkEvent = engine::EventOf<Args...>;

/// A question the network asks its listeners about a location: the ad may
/// show when every listener says yes (and when nobody listens).
class NetworkQuestion : public engine::ListenerList<bool(const std::string& location)> {
 public:
  bool Ask(const std::string& location) const {
    for (const auto& fn : Snapshot())
      if (!fn(location)) return false;
    return true;
  }
};

/// Why an ad could not be loaded or a click not recorded.
enum class AdNetworkError { NoAdFound = 0, Internal = 1, NetworkFailure = 2, TooManyConnections = 3 };
const char* ToString(AdNetworkError error);

/// Everything the network reports. Locations are the game's own names.
struct AdNetworkEvents {
  NetworkEvent<bool> didInitialize;
  NetworkEvent<std::string, AdNetworkError> didFailToLoadInterstitial, didFailToLoadMoreApps, didFailToLoadRewardedVideo;
  NetworkEvent<std::string> didCacheInterstitial, didCacheMoreApps, didCacheRewardedVideo;
  NetworkEvent<std::string> didDisplayInterstitial, didDisplayMoreApps, didDisplayRewardedVideo;
  NetworkEvent<std::string> didClickInterstitial, didClickMoreApps, didClickRewardedVideo;
  NetworkEvent<std::string> didCloseInterstitial, didCloseMoreApps, didCloseRewardedVideo;
  NetworkEvent<std::string> didDismissInterstitial, didDismissMoreApps, didDismissRewardedVideo;
  NetworkEvent<std::string, AdNetworkError> didFailToRecordClick;
  NetworkEvent<std::string> didCacheInPlay;
  NetworkEvent<std::string> willDisplayVideo;
  /// A rewarded video watched to the end: its location and the network's reward.
  NetworkEvent<std::string, int> didCompleteRewardedVideo;
  /// May an ad of this kind show at the location?
  NetworkQuestion shouldDisplayInterstitial, shouldDisplayMoreApps, shouldDisplayRewardedVideo;
};

class AdNetwork {
 public:
  /// The locations the game shows rewarded videos at.
  static constexpr const char* kDefaultLocation = "Default";
  static constexpr const char* kGameOverLocation = "Game Over";

  virtual ~AdNetwork() = default;
  virtual bool IsStarted() const = 0;
  /// Starts the network with the application's settings; didInitialize follows.
  virtual void Start(const std::string& appId, const std::string& appSignature) = 0;
  virtual bool HasRewardedVideo(const std::string& location) const = 0;
  /// Loads a rewarded video for the location (didCache… or didFailToLoad… follows).
  virtual void CacheRewardedVideo(const std::string& location) = 0;
  /// Shows a rewarded video at the location, loading one first when none is cached.
  virtual void ShowRewardedVideo(const std::string& location) = 0;

  AdNetworkEvents events;
};

/// How a shown video ends: watched to the end, or closed before it.
enum class NetworkVideoEnd { Completed, Closed };

/// The offline network. It has a video for any location unless `noFill` is
/// set; caching is at once. A shown video goes to the `presenter` (the game's
/// overlay), which reports how it ended; with no presenter it ends as
/// `endWithoutPresenter` says. Every show is kept in `shown`.
class OfflineAdNetwork : public AdNetwork {
 public:
  using Presenter = std::function<void(const std::string& location, std::function<void(NetworkVideoEnd)> ended)>;
  bool IsStarted() const override { return started_; }
  void Start(const std::string& appId, const std::string& appSignature) override;
  bool HasRewardedVideo(const std::string& location) const override { return cached.contains(location); }
  void CacheRewardedVideo(const std::string& location) override;
  void ShowRewardedVideo(const std::string& location) override;

  bool noFill = false;  // no video to give: loads fail with NoAdFound
  int reward = 10;      // what the network says a completed video is worth
  std::set<std::string> cached;
  std::vector<std::string> shown;
  std::vector<std::string> cacheRequests;
  NetworkVideoEnd endWithoutPresenter = NetworkVideoEnd::Completed;
  Presenter presenter;

 private:
  void Ended(const std::string& location, NetworkVideoEnd end);
  bool started_ = false;
  // The presenter's answer may come after this network was replaced.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
