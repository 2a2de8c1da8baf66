/*
 * Holds the booster offers and carries a purchase from the shop's labels to its window. SetBoost
 * picks a product by booster number and writes its counts and prices into the labels; BuyBoost
 * reads the pressed offer's labels back and sends them on as one message. The label texts are thus
 * the data between the two steps, and both must agree on their format, such as the "x" before a
 * count.
 */
#include "meta/windows/boost_shop.h"

#include <charconv>
#include <string>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui.h"

// SetBoost uses the booster's number as the index here, so a row inserted or moved would show the
// wrong product. Within a row, count and GemPrices pair up by position.
std::vector<BoostProduct> DefaultBoostProducts() {
  // In booster-number order; every offer of five and ten costs less per booster.
  return {
      {"boost_ExtraMoves", "Five more moves,\nor 30 more seconds", {1, 5, 10}, {10, 40, 70}},
      {"boost_Packages", "Five wrapped sweets\non the board at the start", {1, 5, 10}, {15, 60, 100}},
      {"boost_Stripes", "Five striped pieces\non the board at the start", {1, 5, 10}, {15, 60, 100}},
      {"boost_ExtraTime", "Thirty more seconds,\nor five more moves", {1, 5, 10}, {10, 40, 70}},
      {"boost_Bomb", "Blows up the piece you\ntouch and its neighbours", {1, 5, 10}, {20, 80, 140}},
      {"boost_Colorful_bomb", "A colour bomb on the\nboard at the start", {1, 5, 10}, {25, 100, 175}},
      {"boost_Hand", "One free swap that\nneeds no match", {1, 5, 10}, {15, 60, 100}},
      {"boost_Random_color", "New colours around\nthe piece you touch", {1, 5, 10}, {20, 80, 140}},
      {"boost_Lolli_Pop", "Removes the piece\nyou touch", {1, 5, 10}, {25, 100, 175}},
      {"boost_Coins", "Gold coins", {1, 5, 10}, {10, 40, 70}},
  };
}

// Writes value only on success, so a caller's number survives a failed parse. " x 3 " is trimmed
// to "x 3", loses the prefix, is trimmed again and gives 3.
bool ParseWholeNumber(std::string_view text, std::string_view prefix, int& value) {
  auto trim = [](std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
  };
  text = trim(text);
  if (text.starts_with(prefix)) text = trim(text.substr(prefix.size()));
  // from_chars would accept a minus sign, so the first character must be a digit.
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  int parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Catches numbers too large for int, and leftovers such as the "a" in "12a".
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

namespace {

void SetText(const engine::Ref<engine::TextLabel>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// The text of the label at `path` under `offer`, or null when there is none.
const std::string* LabelText(engine::GameObject* offer, std::string_view path) {
  engine::GameObject* o = offer ? offer->transform().Find(path) : nullptr;
  auto* label = o ? o->GetComponent<engine::TextLabel>() : nullptr;
  return label ? &label->text : nullptr;
}

}  // namespace

void BoostShop::SetBoost(BoostType type) {
  const auto index = static_cast<size_t>(type);
  // Checked before anything changes, so a rejected type leaves the current offer as it was.
  if (static_cast<int>(type) < 0 || index >= boostProducts.size()) {
    engine::Log::Error("the booster shop has no offer for booster " + std::to_string(static_cast<int>(type)));
    return;
  }
  boostType = type;
  gameObject()->SetActive(true);
  const BoostProduct& product = boostProducts[index];
  SetText(description, product.description);
  for (size_t i = 0; i < 3; ++i) {
    if (iconsImage[i]) iconsImage[i]->sprite = product.icon;
    SetText(countsText[i], "x" + std::to_string(product.count[i]));
    SetText(priceTxt[i], std::to_string(product.GemPrices[i]));
  }
}

void BoostShop::BuyBoost(engine::GameObject* offer) {
  const std::string* countText = LabelText(offer, "Count");
  const std::string* priceText = LabelText(offer, "Buy/Price");
  int count = 0, price = 0;
  // The null checks come first, so a missing label is never dereferenced.
  if (!countText || !priceText || !ParseWholeNumber(*countText, "x", count) ||
      !ParseWholeNumber(*priceText, "", price)) {
    engine::Log::Error("booster offer \"" + (offer ? offer->name : std::string("?")) + "\" has count \"" +
                       (countText ? *countText : "none") + "\" and price \"" + (priceText ? *priceText : "none") +
                       "\", not whole numbers: nothing bought");
    return;
  }
  // The price goes before the count: five bombs for 80 gems become "BuyBoost:Bomb,80,5".
  const std::string message = "BuyBoost:" + BoostTypeName(boostType) + "," + std::to_string(price) + "," +
                              std::to_string(count);
  if (!gameObject()->SendMessage(message))
    engine::Log::Error("the booster shop's window did not take \"" + message + "\"");
}
