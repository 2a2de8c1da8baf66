#pragma once
// The booster shop ("BoostShop"): one booster at a time, offered in three
// sizes. A booster icon opens it with SetBoost; each offer's Buy button buys
// that offer through the window controller.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "rules/boost_type.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

/// What the shop offers of one booster.
struct BoostProduct {
  std::string icon;         // sprite of the booster
  std::string description;  // what it does, for the shop's description line
  std::array<int, 3> count{};      // boosters in each offer
  std::array<int, 3> GemPrices{};  // gems each offer costs
};

/// The shop's offers for every booster, indexed by the booster's number.
std::vector<BoostProduct> DefaultBoostProducts();

class BoostShop : public engine::Component {
 public:
  std::vector<BoostProduct> boostProducts = DefaultBoostProducts();
  BoostType boostType = BoostType::None;  // the booster on offer
  engine::Ref<engine::TextLabel> description;
  std::array<engine::Ref<engine::Image>, 3> iconsImage;
  std::array<engine::Ref<engine::TextLabel>, 3> countsText;
  std::array<engine::Ref<engine::TextLabel>, 3> priceTxt;

  /// Shows the shop with the offers of `type`. A type without a product is
  /// logged and opens nothing.
  void SetBoost(BoostType type);
  /// Buys the offer `offer` (the object holding its "Count" label and its
  /// "Buy/Price" label) through the window's controller. Labels that are not
  /// whole numbers are logged and nothing is bought.
  void BuyBoost(engine::GameObject* offer);
};

/// The whole number in `text` once a leading `prefix` and surrounding spaces
/// are removed ("x 3" → 3); false for anything else ("", "x", "3.5", "-2", "12a").
bool ParseWholeNumber(std::string_view text, std::string_view prefix, int& value);
