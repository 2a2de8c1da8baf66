// "PreFailed", the continue offer when the moves or the time run out: its
// banner pops in and freezes while the player decides; buying the continue
// (the price on "Buy/Price"), watching a video ("Image/Video") or giving up
// lets it run to its end.
#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "meta/windows/level_window_parts.h"
#include "meta/windows/window_animation.h"
#include "meta/windows/window_builders.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace level_windows;

namespace {

/// Fills in the offer each time the window opens: the price, what it gives, and whether
/// it can be bought at all.
class PreFailedOffer : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> title, offer, price;
  engine::ObjRef buy;
  int FailedCost = 0;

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
    if (buy) buy->SetActive(flow->enableInApps());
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
  auto* window = MakeWindow(e, canvas, "PreFailed", 0);
  window->AddComponent<WindowAnimation>()->clip = BannerFailed();
  auto* panel = MakePanel(e, window, {600, 760}, "Out of moves!");
  auto* offer = MakeLabel(e, panel, "Offer", {0, 215, 0}, {520, 90}, "", 52);
  offer->color = {1.0f, 0.86f, 0.35f, 1};
  MakeLabel(e, panel, "Question", {0, 125, 0}, {520, 80}, "Keep playing?", 40);

  auto* buy = MakeButton(e, window, window, "Buy", {0, -5, 0}, {380, 120}, "", "BuyFailed");
  MakeLabel(e, buy, "Caption", {-70, 0, 0}, {220, 110}, "Continue", 42);
  auto* gem = e.CreateObject("Gem", buy)->AddComponent<engine::Image>();
  gem->transform().localPosition = {75, 0, 0};
  gem->size = {56, 56};
  gem->sprite = "ui_gem";
  gem->raycastTarget = false;
  auto* price = MakeLabel(e, buy, "Price", {135, 0, 0}, {80, 110}, "", 46);

  auto* video = MakeButton(e, window, panel, "Video", {0, -150, 0}, {380, 110}, "", "ShowAds", "ui_button_blue");
  auto* film = e.CreateObject("Icon", video)->AddComponent<engine::Image>();
  film->transform().localPosition = {-130, 0, 0};
  film->size = {80, 80};
  film->sprite = "ui_video";
  film->raycastTarget = false;
  MakeLabel(e, video, "Caption", {40, 0, 0}, {260, 110}, "Watch a video", 38);
  MakeButton(e, window, window, "GiveUp", {0, -290, 0}, {300, 100}, "Give up", "GiveUp", "ui_button_orange");

  auto* fill = window->AddComponent<PreFailedOffer>();
  fill->title = window->transform().Find("Ribbon/Title")->GetComponent<engine::TextLabel>();
  fill->offer = offer;
  fill->price = price;
  fill->buy = buy;
  profile.video = video;
  profile.buyBtn = buy;
  profile.preFailed = window;
  return window;
}
