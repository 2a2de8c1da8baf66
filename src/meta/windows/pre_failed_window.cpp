// "PreFailed", the continue offer when the moves or the time run out: its
// banner pops in and freezes while the player decides; buying the continue
// (the price on "Buy/Price"), watching a video ("Image/Video") or giving up
// lets it run to its end.
#include <array>
#include <string>

#include "meta/init_script.h"
#include "meta/profile_bar.h"
#include "meta/level_flow.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_animation.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace window_kit;

namespace {

/// Fills in the offer each time the window opens: the price, what it gives, and whether
/// it can be bought at all.
class PreFailedOffer : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> title, offer, price;
  /// The limit's picture: [0] on a moves level, [1] on a time level, shown in `icon`.
  std::array<std::string, 2> buyButtons{"boost_ExtraMoves", "boost_ExtraTime"};
  engine::Ref<engine::Image> icon;
  engine::ObjRef buy;
  engine::ObjRef targets;  // "Banner/Targets": a tick or a cross for the goal and the first star
  int FailedCost = 0;

  /// Ticks what the level reached: its goal (line 1) and its first star (line 2).
  void SetTargets(const LevelFlow& flow) {
    if (!targets) return;
    for (auto [line, met] : {std::pair{1, flow.GoalMet()}, std::pair{2, flow.Score() >= flow.star1()}}) {
      if (auto* tick = targets->transform().Find("TargetCheck" + std::to_string(line))) tick->SetActive(met);
      if (auto* cross = targets->transform().Find("TargetUnCheck" + std::to_string(line))) cross->SetActive(!met);
    }
  }

  void OnEnable() override {
    LevelFlow* flow = LevelFlow::Current();
    if (!flow) return;
    FailedCost = flow->FailedCost();
    const bool time = flow->limitType() == LIMIT::TIME;
    if (price) price->text = std::to_string(FailedCost);
    if (title) title->text = time ? "Out of time!" : "Out of moves!";
    if (offer)
      offer->text = time ? "+" + std::to_string(flow->ExtraFailedSecs()) + " seconds"
                         : "+" + std::to_string(flow->ExtraFailedMoves()) + " moves";
    if (icon) icon->sprite = buyButtons[time ? 1 : 0];
    if (buy) buy->SetActive(flow->enableInApps());
    SetTargets(*flow);
  }
};

/// The banner: in with a pop, frozen at WaitForGiveUp, then out and OnFinished.
engine::AnimationClip BannerFailed() {
  engine::AnimationClip clip;
  clip.name = "bannerFailed";
  clip.length = 0.7f;
  engine::AnimationCurve scale{{{0, 0.6f}, {0.25f, 1.05f}, {0.35f, 1}, {0.4f, 1}, {0.7f, 0.6f}}};
  clip.SetCurve(engine::AnimProperty::ScaleX, scale);
  clip.SetCurve(engine::AnimProperty::ScaleY, scale);
  clip.AddEvent(0.4f, "WaitForGiveUp");
  clip.AddEvent(0.7f, "OnFinished");
  return clip;
}

}  // namespace

engine::GameObject* BuildPreFailed(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 720;
  auto* window = Window(e, canvas, "PreFailed", "Out of moves!", kHeight);
  window->GetComponent<AnimationManager>()->showLength = 0;
  window->AddComponent<WindowAnimation>()->clip = BannerFailed();
  BuildGemBalance(e, window, {0, GemPlateY(kHeight)});  // what the player can spend
  // What the continue gives: the limit's picture and "+5 moves" or "+30 seconds".
  auto* limitIcon = Icon(e, window, "Icon", "boost_ExtraMoves", {-172, 228}, {76, 76});
  auto* offer = Label(e, window, "Offer", "", {42, 228}, 44, {320, 80});
  offer->color = {1.0f, 0.86f, 0.35f, 1};
  // The goal and the first star, each with a tick when reached and a cross when not.
  auto* banner = e.CreateObject("Banner", window);
  auto* targets = e.CreateObject("Targets", banner);
  for (auto [line, text, y] : {std::tuple{1, "Goal", 150.0f}, std::tuple{2, "First star", 102.0f}}) {
    Label(e, targets, std::string("TargetText") + std::to_string(line), text, {-30, y}, 32, {260, 46});
    auto* tick = Label(e, targets, "TargetCheck" + std::to_string(line), "\u2714", {120, y}, 36, {50, 46});
    tick->color = {0.45f, 0.9f, 0.35f, 1};
    Icon(e, targets, "TargetUnCheck" + std::to_string(line), "ui_close", {120, y}, {40, 40});
  }

  auto* buy = WideButton(e, window, "Buy", "", {0, 5}, Tint::Green, {340, 100}, "BuyFailed");
  Label(e, buy, "Text", "Continue", {-50, 4}, 36, {200, 60});
  Icon(e, buy, "Gem", "ui_gem", {78, 3}, {52, 52});
  auto* price = Label(e, buy, "Price", "", {128, 4}, 38, {60, 60});

  auto* image = e.CreateObject("Image", window);
  image->transform().localPosition = {0, -125, 0};
  auto* video = WideButton(e, image, "Video", "", {0, 0}, Tint::Blue, {340, 96}, "ShowAds");
  Icon(e, video, "Icon", "ui_video", {-120, 3}, {64, 64});
  Label(e, video, "Text", "Watch video", {35, 4}, 34, {230, 56});

  WideButton(e, window, "GiveUp", "Give up", {0, -255}, Tint::Orange, {280, 90});

  auto* fill = window->AddComponent<PreFailedOffer>();
  fill->title = window->transform().Find("Title")->GetComponent<engine::TextLabel>();
  fill->offer = offer;
  fill->icon = limitIcon;
  fill->price = price;
  fill->buy = buy;
  fill->targets = targets;
  profile.video = video;
  profile.buyBtn = buy;
  profile.preFailed = window;
  return window;
}
