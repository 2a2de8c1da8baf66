#pragma once
// What the offline services show on screen: the advertisement ("Ad"), the
// second network's video ("NetworkAd"), the
// sandbox store's question ("Store"), the achievements and leaderboard
// kept on this device ("Achievements"), the share sheet ("ShareSheet") and the
// notices of purchases that failed or were restored ("Notice"). Each lies over
// every window.
#include <functional>
#include <string>

#include "platform/component.h"
#include "services/video_ads.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

/// An advertisement: what it is, a countdown, the corner "Close" button and,
/// while a rewarded one runs, "Skip". Closed after the countdown it reports
/// Finished; skipped or closed before the end (or the overlay closed any
/// other way) it reports Skipped. The second network's videos use the same
/// overlay under their own title; all of them are rewarded.
class AdOverlay : public engine::Component {
 public:
  float length = 5;  // seconds an advertisement runs
  bool allRewarded = false;  // every advertisement shown here is a rewarded video
  engine::TextLabel* countdown = nullptr;
  engine::TextLabel* kind = nullptr;
  engine::GameObject* closeButton = nullptr;
  engine::GameObject* skipButton = nullptr;

  /// Shows the advertisement. `offer` says what watching it to the end pays (empty: the
  /// first network's own words for its placement).
  void Present(const std::string& placement, std::function<void(AdShowResult)> done, const std::string& offer = {});
  /// Ends the advertisement with `result` (the overlay closes).
  void End(AdShowResult result);
  /// The Close button: finished once the countdown is over, else skipped.
  void Close() { End(Counting() ? AdShowResult::Skipped : AdShowResult::Finished); }
  bool Counting() const { return remaining_ > 0; }
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowRemaining();
  float remaining_ = 0;
  bool rewarded_ = false;
  std::function<void(AdShowResult)> done_;
};

/// The sandbox store's question for the purchase waiting: "Confirm" or "Cancel".
/// Closed any other way, the purchase is cancelled.
class StoreOverlay : public engine::Component {
 public:
  engine::TextLabel* question = nullptr;
  void Ask(const std::string& productId);
  void Answer(bool confirm);
  void OnDisable() override;
  void OnDestroy() override;
};

/// The achievements and the best leaderboard score kept in the player's store.
class AchievementsOverlay : public engine::Component {
 public:
  engine::TextLabel* title = nullptr;
  engine::TextLabel* lines = nullptr;
  /// Fills the window from the store and opens it.
  void Open(bool leaderboard);
  void OnDestroy() override;
};

/// What a video of the second network pays if watched to the end, said before it plays:
/// the reward the profile still owes, or that it pays nothing.
std::string NetworkVideoOffer();

/// A short notice to the player ("Notice"): a title, a few lines and OK.
class NoticeOverlay : public engine::Component {
 public:
  engine::TextLabel* title = nullptr;
  engine::TextLabel* text = nullptr;
  void Show(const std::string& heading, const std::string& body);
};

/// The share sheet of the offline sharing ("ShareSheet"): the picture shared, the message
/// and where the picture was saved.
class ShareSheetOverlay : public engine::Component {
 public:
  engine::Image* picture = nullptr;
  engine::TextLabel* message = nullptr;
  engine::TextLabel* savedTo = nullptr;
  /// The tallest the picture is drawn, in canvas units (its width follows the screen's shape).
  float pictureHeight = 400;
  void Show(const std::string& text, const std::string& file);
};

/// Builds the overlays under `canvas` (closed) and hands them to the offline
/// services in use; adds the second network's listener and starts the network.
void BuildServiceOverlays(engine::Engine& e, engine::GameObject* canvas);
