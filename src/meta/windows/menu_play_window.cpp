// "MenuPlay", the level-start window: the level's number, best stars and goal
// (its pieces with their counts, as the banner shows them), a row for the
// boosters chosen before the level, each named with its price, Play and Close.
#include <array>
#include <string>

#include "meta/init_script.h"
#include "meta/windows/boost_button.h"
#include "meta/windows/boost_shop.h"
#include "meta/windows/level_goal_text.h"
#include "meta/windows/pre_play_goals.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace window_kit;

namespace {

constexpr std::array<BoostType, 3> kPreLevel = {BoostType::Packages, BoostType::Stripes, BoostType::Colorful_bomb};

/// What a player calls each booster of the row.
const char* BoostTitle(BoostType type) {
  switch (type) {
    case BoostType::Packages: return "Package";
    case BoostType::Stripes: return "Stripes";
    case BoostType::Colorful_bomb: return "Colour bomb";
    default: return "";
  }
}

/// Writes the price of one booster, as the booster shop sells it, under each button of the row.
class BoostPrices : public engine::Component {
 public:
  std::array<engine::Ref<engine::TextLabel>, 3> prices;
  void OnEnable() override {
    const BoostShop* shop = nullptr;
    if (InitScript* p = InitScript::Instance; p && p->boostShop) shop = p->boostShop->GetComponent<BoostShop>();
    const std::vector<BoostProduct> products = shop ? shop->boostProducts : DefaultBoostProducts();
    for (size_t i = 0; i < kPreLevel.size(); ++i) {
      const auto index = static_cast<size_t>(kPreLevel[i]);
      if (prices[i] && index < products.size()) prices[i]->text = std::to_string(products[index].GemPrices[0]);
    }
  }
};

}  // namespace

engine::GameObject* BuildMenuPlay(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 720;
  auto* window = Window(e, canvas, "MenuPlay", "Level", kHeight);
  CloseButton(e, window, kHeight);
  auto* image = e.CreateObject("Image", window);
  image->transform().localPosition = {0, 205, 0};
  for (int i = 1; i <= 3; ++i) profile.stars_MenuPlay[static_cast<size_t>(i - 1)] = StarSlot(e, image, i, 96);

  // The goal as the banner shows it: the pieces with their counts, the blocks, or the score.
  BuildGoalIcons(e, window, {0, 58});
  auto* goal = Label(e, window, "TargetDescription1", "", {0, -28}, 34, {440, 50});

  // The boosters to take into the level, one of them at a time, each with its name and price.
  auto* row = Row(e, window, "Boosts", {0, -160}, 170)->gameObject();
  auto* prices = window->AddComponent<BoostPrices>();
  for (size_t i = 0; i < kPreLevel.size(); ++i) {
    const float x = 145.0f * (static_cast<float>(i) - 1);
    BuildBoostButton(e, row, kPreLevel[i], {x, 22}, 96);
    const std::string name = BoostTypeName(kPreLevel[i]);
    Label(e, row, name + "Name", BoostTitle(kPreLevel[i]), {x, -42}, 22, {140, 28})->shrinkToFit = true;
    Icon(e, row, name + "Gem", "ui_gem", {x - 22, -68}, {26, 26});
    prices->prices[i] = Label(e, row, name + "Price", "", {x + 14, -67}, 22, {50, 28});
  }

  WideButton(e, window, "Play", "Play", {0, -298}, Tint::Green, {300, 90});

  auto* text = window->AddComponent<LevelGoalText>();
  text->levelLabel = window->transform().Find("Title")->GetComponent<engine::TextLabel>();
  text->goalLabel = goal;
  text->besideIcons = true;
  profile.menuPlay = window;
  return window;
}
