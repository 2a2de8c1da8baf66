#pragma once
// The game's listener on the second ad network. While enabled it hears every
// event of the network: most only go to the log; it answers the network's
// questions with its three switches, and pays a completed rewarded video when
// the profile still waits for one.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

class AdNetwork;

class AdNetworkSetup : public engine::Component {
 public:
  /// The answers to "may an ad of this kind show here?".
  bool showInterstitial = true;
  bool showMoreApps = true;
  bool showRewardedVideo = true;
  /// Whether a reward is still owed (the profile's shouldGiveReward), and its payment.
  std::function<bool()> shouldGiveReward;
  std::function<void()> giveRewards;

  void OnEnable() override;
  void OnDisable() override;

  void didCompleteRewardedVideo(const std::string& location, int reward);

 private:
  AdNetwork* network_ = nullptr;  // the one subscribed to
  std::vector<std::function<void()>> unsubscribe_;
};
