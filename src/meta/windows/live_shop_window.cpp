// "LiveShop": one life for gems and a free life for watching a video.
#include "meta/init_script.h"
#include "meta/profile_bar.h"
#include "meta/windows/life_shop.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace window_kit;

// Lays out the fixed parts and leaves the changing texts to the LifeShop component added at the
// end.
engine::GameObject* BuildLiveShop(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 720;
  auto* window = Window(e, canvas, "LiveShop", "Lives", kHeight);
  CloseButton(e, window, kHeight);
  BuildGemBalance(e, window, {0, GemPlateY(kHeight)});  // what the player can spend
  Icon(e, window, "Heart", "ui_heart", {0, 180}, {150, 150});
  // A starting text only: LifeShop finds this label by its name and rewrites it on opening.
  Label(e, window, "Text", "Out of lives?\nGet one now!", {0, 50}, 36, {440, 110});

  // LifeShop looks up "Image/BuyLife" and its "Price" by path. Renaming or regrouping them raises
  // no error there: the price stays blank and the offer is no longer hidden.
  auto* offers = e.CreateObject("Image", window);
  offers->transform().localPosition = {0, -95, 0};
  auto* buy = WideButton(e, offers, "BuyLife", "", {0, 0}, Tint::Green, {320, 92});
  Icon(e, buy, "Heart", "ui_heart", {-110, 3}, {60, 60});
  Label(e, buy, "Count", "+1", {-55, 4}, 36, {70, 56});
  Icon(e, buy, "Gem", "ui_gem", {40, 3}, {56, 56});
  Label(e, buy, "Price", "", {100, 4}, 36, {90, 56});

  // Placed relative to the holder: -95 - 125 puts it at -220 in the window.
  auto* video = WideButton(e, offers, "Video", "", {0, -125}, Tint::Orange, {320, 86}, "ShowAds");
  Icon(e, video, "Icon", "ui_video", {-105, 3}, {64, 64});
  Label(e, video, "Text", "Free life", {30, 4}, 34, {220, 56});

  window->AddComponent<LifeShop>();
  profile.liveShop = window;
  return window;
}
