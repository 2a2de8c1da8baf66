/*
 * Connects the game to the ad network for as long as the component is enabled. OnEnable registers
 * the handlers and stores, for each one, a closure that removes it; OnDisable runs those closures
 * if the same network is still in place. Log handlers stand alone, while the question and
 * completion handlers go through this object, so they must not outlive it. A completed video leads
 * to didCompleteRewardedVideo, which checks the debt, pays it and then requests the next video.
 */
#include "services/ad_network_setup.h"

#include "platform/log.h"
#include "services/ad_network.h"
#include "services/services.h"

namespace {

void Debug(const std::string& line) { engine::Log::Info("AdNetwork " + line); }

std::string At(const std::string& location) { return " at location " + location; }

}  // namespace

void AdNetworkSetup::OnEnable() {
  network_ = Services::Get().network.get();
  if (!network_) return;
  AdNetworkEvents& ev = network_->events;

  // Adds a handler and remembers how to undo it. The closure holds a reference to the event inside
  // the network, so it may run only while that network exists; the token is copied because the
  // local one ends here.
  auto listen = [this](auto& event, auto handler) {
    const auto token = event.Add(std::move(handler));
    unsubscribe_.push_back([&event, token] { event.Remove(token); });
  };
  // The handlers keep the bare name pointer, not a copy of the text, so pass string literals.
  auto logAt = [](const char* name) { return [name](const std::string& location) { Debug(name + At(location)); }; };
  auto logFailure = [](const char* name) {
    return [name](const std::string& location, const AdNetworkError& error) {
      Debug(std::string(name) + At(location) + ": " + ToString(error));
    };
  };

  listen(ev.didInitialize, [](const bool& ok) { Debug(std::string("didInitialize: ") + (ok ? "true" : "false")); });
  listen(ev.didFailToLoadInterstitial, logFailure("didFailToLoadInterstitial"));
  listen(ev.didFailToLoadMoreApps, logFailure("didFailToLoadMoreApps"));
  listen(ev.didFailToLoadRewardedVideo, logFailure("didFailToLoadRewardedVideo"));
  listen(ev.didCacheInterstitial, logAt("didCacheInterstitial"));
  listen(ev.didCacheMoreApps, logAt("didCacheMoreApps"));
  listen(ev.didCacheRewardedVideo, logAt("didCacheRewardedVideo"));
  listen(ev.didDisplayInterstitial, logAt("didDisplayInterstitial"));
  listen(ev.didDisplayMoreApps, logAt("didDisplayMoreApps"));
  listen(ev.didDisplayRewardedVideo, logAt("didDisplayRewardedVideo"));
  listen(ev.didClickInterstitial, logAt("didClickInterstitial"));
  listen(ev.didClickMoreApps, logAt("didClickMoreApps"));
  listen(ev.didClickRewardedVideo, logAt("didClickRewardedVideo"));
  listen(ev.didCloseInterstitial, logAt("didCloseInterstitial"));
  listen(ev.didCloseMoreApps, logAt("didCloseMoreApps"));
  listen(ev.didCloseRewardedVideo, logAt("didCloseRewardedVideo"));
  listen(ev.didDismissInterstitial, logAt("didDismissInterstitial"));
  listen(ev.didDismissMoreApps, logAt("didDismissMoreApps"));
  listen(ev.didDismissRewardedVideo, logAt("didDismissRewardedVideo"));
  listen(ev.didFailToRecordClick, logFailure("didFailToRecordClick"));
  listen(ev.didCacheInPlay, logAt("didCacheInPlay"));
  listen(ev.willDisplayVideo, logAt("willDisplayVideo"));
  listen(ev.didCompleteRewardedVideo,
         [this](const std::string& location, const int& reward) { didCompleteRewardedVideo(location, reward); });
  // The switches are read when the question is asked, not when the handler is added, so flipping
  // one takes effect at the next show without enabling again.
  listen(ev.shouldDisplayInterstitial, [this](const std::string&) { return showInterstitial; });
  listen(ev.shouldDisplayMoreApps, [this](const std::string&) { return showMoreApps; });
  listen(ev.shouldDisplayRewardedVideo, [this](const std::string&) { return showRewardedVideo; });
}

void AdNetworkSetup::OnDisable() {
  // A network replaced meanwhile took its listeners with it.
  if (network_ && network_ == Services::Get().network.get())
    for (auto& remove : unsubscribe_) remove();
  // Cleared even when nothing was removed: closures for a replaced network refer to events that
  // are gone, and a later OnDisable must not run them.
  unsubscribe_.clear();
  network_ = nullptr;
}

// Pays nothing when shouldGiveReward is unset. The network's number only reaches the log; the
// amount paid is up to giveRewards. The refill is for the default location wherever the video ran:
// one finishing at "Game Over" requests a new one for "Default".
void AdNetworkSetup::didCompleteRewardedVideo(const std::string& location, int reward) {
  // Only a reward still owed is paid: a video finishing after the player moved on pays nothing.
  if (!shouldGiveReward || !shouldGiveReward()) return;
  if (giveRewards) giveRewards();
  if (network_) network_->CacheRewardedVideo(AdNetwork::kDefaultLocation);
  engine::Log::Info("didCompleteRewardedVideo: reward " + std::to_string(reward) + " at location " + location);
}
