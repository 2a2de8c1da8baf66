#include "meta/fortune_wheel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "meta/init_script.h"
#include "meta/stored_keys.h"
#include "meta/windows/animation_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui.h"

const std::array<RewardWheel, 8>& WheelSectors() {
  // Sector order follows RewardType.
  static const std::array<RewardWheel, 8> sectors = {{
      {"Hand", "boost_Hand", BoostType::Hand, 1},
      {"Color Bomb", "boost_Colorful_bomb", BoostType::Colorful_bomb, 1},
      {"Bomb", "boost_Bomb", BoostType::Bomb, 1},
      {"20 Gems", "gem", BoostType::Coins, 20},
      {"200 Gems", "gem", BoostType::Coins, 200},
      {"Lollipop", "boost_Lolli_Pop", BoostType::Lolli_Pop, 1},
      {"Wrapped Candy", "boost_Packages", BoostType::Packages, 1},
      {"Striped Candy", "boost_Stripes", BoostType::Stripes, 1},
  }};
  return sectors;
}

const std::vector<int>& WheelSpinPrices() {
  static const std::vector<int> prices = {0, 5, 10};
  return prices;
}

// The set limits which prizes a spin can reach, as an angle a stops on sector 8 - a / 45, and 360
// on sector 0. The first spin can give sectors 7 to 3, spins two to four sectors 6 to 2 and 0, and
// later ones sectors 1, 0 and 3. A new angle must be a multiple of 45, or SectorAt pays sector 0
// for it.
const std::vector<float>& SectorAngles(int n) {
  static const std::vector<float> first = {45, 90, 135, 180, 225};
  static const std::vector<float> middle = {90, 135, 180, 225, 270, 360};
  static const std::vector<float> late = {315, 360, 225};
  if (n <= 1) return first;
  if (n <= 4) return middle;
  return late;
}

// A drawn angle of 315 gives a final angle of -2115, and without its five whole turns the wheel
// rests at -315. An angle of 360 gives -2160 and rests at 0.
int RestingRotation(float finalAngle) { return static_cast<int>(std::fmod(finalAngle, 360.0f)); }

// At -315 the result is 8 - 7 = 1, and at -45 it is 8 - 1 = 7. Zero, positive and uneven rotations
// fall through to sector 0.
int SectorAt(int restingRotation) {
  // Each 45° turned clockwise brings the sector one place back under the pointer.
  if (restingRotation < 0 && restingRotation % 45 == 0 && restingRotation >= -315) return 8 + restingRotation / 45;
  return 0;
}

// ---------------------------------------------------------------------------
// The reward pop-up.

void RewardIcon::SetSpinReward(const RewardWheel& rewardWheel) {
  if (rewardWheel.count < 2) {
    if (rewardCount) rewardCount->text.clear();
    if (profile) profile->BuyBoost(rewardWheel.type, 0, 1);
  } else {
    if (rewardCount) rewardCount->text = "+" + std::to_string(rewardWheel.count);
    if (profile) profile->AddGems(rewardWheel.count);
  }
  if (icon) icon->sprite = rewardWheel.sprite;
  if (title) title->text = rewardWheel.title;
}

void RewardIcon::SetIconSprite(int i) {
  if (title) title->text.clear();
  if (rewardCount) rewardCount->text = i == 1 ? "+1" : "+10";
  // An index without a picture keeps the one shown before.
  if (icon && i >= 0 && i < static_cast<int>(sprites.size())) icon->sprite = sprites[static_cast<size_t>(i)];
}

// ---------------------------------------------------------------------------
// The wheel window.

void FortuneWheelManager::OnEnable() {
  numOfCoins = InitScript::profile().gems;
  if (priceButton) priceButton->interactable = true;
  const int last = std::max(0, static_cast<int>(spinPrice.size()) - 1);
  const int k = std::clamp(gameObject()->engine().settings().GetInt(StoredKeys::Spinned, 0), 0, last);
  const bool free = k < 1 || spinPrice.empty();
  nextSpinPrice = free ? 0 : spinPrice[static_cast<size_t>(k)];
  if (engine::TextLabel* text = priceButtonText.get()) {
    text->text = free ? "Free" : std::to_string(nextSpinPrice);
    // A price makes room for the gem beside it.
    text->transform().localPosition.x = free ? 0.0f : -22.0f;
  }
  if (coins) coins->SetActive(!free);
}

void FortuneWheelManager::TurnWheel() {
  // One spin per opening: the button is switched off while the wheel turns and pays.
  if (_isStarted || (priceButton && !priceButton->interactable)) return;
  const int price = nextSpinPrice;
  if (price <= 0) {
    if (priceButton) priceButton->interactable = false;
    StartSpin();
    return;
  }
  if (numOfCoins < price) {
    if (auto* manager = gameObject()->GetComponent<AnimationManager>()) {
      manager->BuyGems();
      manager->CloseMenu();
    }
    return;
  }
  if (priceButton) priceButton->interactable = false;
  numOfCoins -= price;
  // The price, the count, the date and the prize reach the disk in one flush.
  InitScript::SaveTogether together(gameObject()->engine().settings());
  if (InitScript* payer = profile.get()) payer->SpendGems(price);
  StartSpin();
}

void FortuneWheelManager::StartSpin() {
  InitScript::SaveTogether together(gameObject()->engine().settings());
  OnSpin.Raise();
  _currentLerpRotationTime = 0;
  auto& store = gameObject()->engine().settings();
  store.SetInt(StoredKeys::Spinned, store.GetInt(StoredKeys::Spinned, 0) + 1);
  const int n = store.GetInt(StoredKeys::Spinned, 0);
  _sectorsAngles = SectorAngles(n);
  const int pick = gameObject()->engine().random.Range(0, static_cast<int>(_sectorsAngles.size()));
  const float angle = _sectorsAngles[static_cast<size_t>(pick)];
  _isStarted = true;
  _finalAngle = -(angle + 1800);
  // The prize is known from here: kept until paid, so a spin cut short (the game
  // closed or killed while the wheel turns) is paid at the next start.
  const RewardWheel& prize = rewardWheels[static_cast<size_t>(SectorAt(RestingRotation(_finalAngle)))];
  store.SetString(StoredKeys::WheelPrize, BoostTypeName(prize.type) + " " + std::to_string(prize.count));
}

void FortuneWheelManager::Update() {
  const bool still = !_isStarted;
  if (engine::Button* turn = TurnButton.get()) {
    // TurnCost only decides how this button looks and whether it can be pressed; the gems
    // TurnWheel takes come from the price label.
    const bool usable = still && CurrentCoinsAmount >= TurnCost;
    turn->interactable = usable;
    if (auto* look = turn->gameObject()->GetComponent<engine::Image>())
      look->color = usable ? engine::Color::White() : engine::Color{1, 1, 1, 0.5f};
  }
  if (!_isStarted) return;
  engine::GameObject* circle = Circle.get();
  float t = _currentLerpRotationTime + gameObject()->engine().time.deltaTime();
  _currentLerpRotationTime = t;
  // Ends on time, or sooner if the circle already stands exactly at the final angle. Clearing
  // `_isStarted` here makes the code below use the resting angle in this same frame. That angle is
  // also where the next spin starts.
  if (t > kSpinSeconds || (circle && circle->transform().localRotation == _finalAngle)) {
    _isStarted = false;
    t = _currentLerpRotationTime = kSpinSeconds;
    _startAngle = static_cast<float>(RestingRotation(_finalAngle));
    StartRoutine(PayLater());
  }
  const float f = t / kSpinSeconds;
  // An ease curve with no speed at either end: it gives about 0.10 at a quarter of the time, 0.5
  // at half and 1 at the end.
  const float eased = f * f * f * (f * (6 * f - 15) + 10);
  // The last frame lands on the resting rotation, the same place five turns on.
  const float z = _isStarted ? _startAngle + (_finalAngle - _startAngle) * eased : _startAngle;
  if (circle) circle->transform().localRotation = z;
}

engine::Routine FortuneWheelManager::PayLater() {
  paying_ = true;
  co_await engine::Wait(kPayDelay);
  // Cleared before paying, because the payout closes this window and so leads to OnDisable, which
  // would pay a second time if the flag were still set.
  paying_ = false;
  GiveAwardByAngle();
}

void FortuneWheelManager::OnDisable() {
  // Closed (the back key) while turning or about to pay: the spin is paid for
  // or counted already, so its prize is paid now rather than lost.
  if (!_isStarted && !paying_) return;
  // Both flags go down before the payout, so a second call finds nothing owed. The final angle was
  // fixed in StartSpin, so a spin cut short pays the same sector as one that turned to its end.
  _isStarted = paying_ = false;
  _currentLerpRotationTime = kSpinSeconds;
  _startAngle = static_cast<float>(RestingRotation(_finalAngle));
  if (engine::GameObject* circle = Circle.get()) circle->transform().localRotation = _startAngle;
  GiveAwardByAngle();
}

void FortuneWheelManager::GiveAwardByAngle() {
  const int sector = SectorAt(static_cast<int>(_startAngle));
  GiveReward(rewardWheels[static_cast<size_t>(sector)]);
}

void FortuneWheelManager::GiveReward(const RewardWheel& rewardWheel) {
  InitScript* payer = profile.get();
  if (!payer || payer->closed()) {
    // The game is closing: the prize stays in the store and is paid at the next start.
    engine::Log::Info("The wheel's prize \"" + rewardWheel.title + "\" is paid at the next start");
    return;
  }
  engine::GameObject* popup = payer->rewardObject.get();
  engine::Log::Info("The wheel pays \"" + rewardWheel.title + "\"");
  // Off the store in the same flush that pays the prize: paid once.
  gameObject()->engine().settings().DeleteKey(StoredKeys::WheelPrize);
  if (RewardIcon* reward = popup ? popup->GetComponent<RewardIcon>() : nullptr) {
    reward->SetSpinReward(rewardWheel);
  } else {
    // No pop-up to pay through: the prize is paid all the same.
    engine::Log::Warning("The wheel has no reward pop-up to show its prize");
    RewardIcon paying;
    paying.profile = payer;
    paying.SetSpinReward(rewardWheel);
  }
  if (popup) popup->SetActive(true);
  if (gameObject()->activeInHierarchy()) {
    if (auto* manager = gameObject()->GetComponent<AnimationManager>()) manager->CloseMenu();
    else gameObject()->SetActive(false);
  }
  payer->ShowVideo();
}

// ---------------------------------------------------------------------------
// The map button.

void SpinWheelButton::OnEnable() { serverTime = gameObject()->engine().clock.Now(); }

void SpinWheelButton::OnClick() {
  serverTime = gameObject()->engine().clock.Now();
  CheckSpin();
  if (FortuneWheelManager* wheel = spin.get()) wheel->gameObject()->SetActive(true);
}

void SpinWheelButton::OnSpin() {
  // The date is written first, so CheckSpin measures from this spin and does not take the count
  // for an old day's.
  SetDate();
  CheckSpin();
}

void SpinWheelButton::SetDate() {
  auto& store = gameObject()->engine().settings();
  // An instant, so a change of time zone moves nothing.
  store.SetString(StoredKeys::Spin, engine::Clock::FormatInstant(serverTime));
}

void SpinWheelButton::CheckSpin() {
  auto& store = gameObject()->engine().settings();
  const std::string s = store.GetString(StoredKeys::Spin, "");
  if (engine::Clock::IsNoDate(s)) {
    gameObject()->SetActive(true);
    return;
  }
  const auto last = engine::Clock::ParseStored(s);
  if (!last) {
    engine::Log::Error("The date of the last spin \"" + s + "\" cannot be read; the wheel counts it as no spin");
    gameObject()->SetActive(true);
    return;
  }
  FortuneWheelManager* wheel = spin.get();
  if (!wheel) return;
  if (*last > serverTime) {
    // Recorded while the clock was ahead: counted as no spin, so the day's spins do
    // not wait for that date (and setting the clock ahead again gains nothing more).
    engine::Log::Warning("The last spin's date " + engine::Clock::Format(*last) + " is later than the clock (" +
                         engine::Clock::Format(serverTime) + "); it counts as no spin");
    store.SetInt(StoredKeys::Spinned, 0);
    gameObject()->SetActive(true);
    return;
  }
  const int length = static_cast<int>(wheel->spinPrice.size());
  const int used = std::clamp(store.GetInt(StoredKeys::Spinned, 0), 0, length);
  const double hours = std::chrono::duration<double, std::ratio<3600>>(serverTime - *last).count();
  if (hours < 24 && used >= length) {
    gameObject()->SetActive(false);
    return;
  }
  if (hours >= 24) store.SetInt(StoredKeys::Spinned, 0);
  gameObject()->SetActive(true);
}

void SpinWheelButtonWatch::Update() {
  SpinWheelButton* b = button.get();
  if (!b || b->gameObject()->activeSelf()) {
    sinceCheck_ = 0;
    return;
  }
  // Unscaled time, so the checks go on while game time is stopped.
  sinceCheck_ += gameObject()->engine().time.unscaledDeltaTime();
  if (sinceCheck_ < checkEvery) return;
  sinceCheck_ = 0;
  // A hidden button gets no click to refresh its time, and with the old one the hours since the
  // last spin would never grow.
  b->serverTime = gameObject()->engine().clock.Now();
  b->CheckSpin();
}
