// "BoostShop": a line on what the booster does and its three offers, each with
// the booster's picture, how many, and a Buy button with the gem price.
#include <string>

#include "meta/init_script.h"
#include "meta/profile_bar.h"
#include "meta/windows/boost_shop.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ref.h"
#include "platform/ui.h"

using namespace window_kit;

engine::GameObject* BuildBoostShop(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 740;
  auto* window = Window(e, canvas, "BoostShop", "Boosters", kHeight);
  CloseButton(e, window, kHeight);
  BuildGemBalance(e, window, {0, GemPlateY(kHeight)});  // what the player can spend
  // "Info", in the corner across from Close: what every booster does ("BoostInfo").
  const float inset = kCloseButton / 2 + 6;
  auto* info = IconButton(e, window, "Info", "ui_button_round", {-kPanelWidth / 2 + inset, PanelTop(kHeight) - inset},
                          kCloseButton, "ShowInfo");
  Label(e, info, "Text", "i", {0, 2}, 40, {kCloseButton, 56});
  auto* shop = window->AddComponent<BoostShop>();
  shop->description = Label(e, window, "description", "", {0, 245}, 30, {440, 90});
  engine::Ref<BoostShop> shopRef = shop;
  for (size_t i = 0; i < 3; ++i) {
    auto* offer = e.CreateObject("Offer" + std::to_string(i + 1), window);
    offer->transform().localPosition = {0, 95 - 150.0f * static_cast<float>(i), 0};
    Row(e, offer, "Row", {0, 0}, 128);
    shop->iconsImage[i] = Icon(e, offer, "Icon", shop->boostProducts.front().icon, {-165, 0}, {100, 100});
    shop->countsText[i] = Label(e, offer, "Count", "", {-60, 0}, 40, {110, 60});
    auto* buy = WideButton(e, offer, "Buy", "", {115, 0}, Tint::Green, {190, 84});
    Icon(e, buy, "Gem", "ui_gem", {-50, 3}, {54, 54});
    shop->priceTxt[i] = Label(e, buy, "Price", "", {20, 4}, 34, {100, 54});
    engine::ObjRef offerRef = offer;
    OnClick(buy, [shopRef, offerRef] {
      if (shopRef && offerRef) shopRef->BuyBoost(offerRef.get());
    });
  }
  profile.boostShop = window;
  return window;
}
