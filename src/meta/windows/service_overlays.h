#pragma once
// What the offline services show on screen: the advertisement ("Ad"), the
// second network's video ("NetworkAd"), the
// sandbox store's question ("Store") and the achievements and leaderboard
// kept on this device ("Achievements"). Each lies over every window.
#include <functional>
#include <string>

#include "platform/component.h"
#include "services/video_ads.h"

namespace engine {
class Engine;
class GameObject;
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

  void Present(const std::string& placement, std::function<void(AdShowResult)> done);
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

/// Builds the overlays under `canvas` (closed) and hands them to the offline
/// services in use; adds the second network's listener and starts the network.
void BuildServiceOverlays(engine::Engine& e, engine::GameObject* canvas);
