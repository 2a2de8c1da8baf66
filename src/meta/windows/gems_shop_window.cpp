// "GemsShop": four gem packs bought with money, a free video offer and the
// button that removes the advertisements.
#include <string>

#include "meta/init_script.h"
#include "meta/profile_bar.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace window_kit;

engine::GameObject* BuildGemsShop(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 900;
  auto* window = Window(e, canvas, "GemsShop", "Gems", kHeight);
  CloseButton(e, window, kHeight);
  BuildGemBalance(e, window, {0, GemPlateY(kHeight)});  // what the player can spend
  for (int i = 0; i < 4; ++i) {
    // The whole row is the pack's button; its opening fills "Count" and "Price".
    auto* pack = e.CreateObject("Pack" + std::to_string(i + 1), window);
    pack->transform().localPosition = {0, 300 - 122.0f * static_cast<float>(i), 0};
    Row(e, pack, "Row", {0, 0}, 110);
    const float gem = 62 + 10.0f * static_cast<float>(i);
    Icon(e, pack, "Gem", "ui_gem", {-170, 0}, {gem, gem});
    profile.packCount[static_cast<size_t>(i)] = Label(e, pack, "Count", "", {-45, 0}, 40, {170, 60});
    Icon(e, pack, "PriceButton", "ui_button_green", {130, 0}, {170, 76});
    profile.packPrice[static_cast<size_t>(i)] = Label(e, pack, "Price", "", {130, 3}, 32, {150, 50});
    Pressable(pack, {kRowWidth, 110}, "Buy:" + pack->name);
  }
  auto* offer = e.CreateObject("Image", window);
  offer->transform().localPosition = {0, -205, 0};
  auto* video = WideButton(e, offer, "Video", "", {0, 0}, Tint::Orange, {320, 86}, "ShowAds");
  Icon(e, video, "Icon", "ui_video", {-105, 3}, {64, 64});
  Label(e, video, "Text", "Free gems", {30, 4}, 34, {220, 56});
  profile.noAdsBtn = WideButton(e, window, "NoAds", "No ads", {0, -330}, Tint::Blue, {260, 80}, "BuyProduct_RemoveAds");
  profile.gemsShop = window;
  return window;
}
