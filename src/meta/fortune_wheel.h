#pragma once
// The daily fortune wheel: eight prize sectors on a wheel that turns five
// times plus an angle drawn from a set that depends on how many spins were
// made, eases to a stop over 4 s and pays its sector half a second later in
// the reward pop-up. The map button that opens it shows while spins are left
// and hides once every priced spin of the day is used, until 24 hours after
// the last spin. The counters live in the store under "Spin" (the date of the
// last spin) and "Spinned" (spins in the current 24 hours).
#include <array>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "rules/boost_type.h"

class InitScript;
namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

/// The prize kinds the wheel is built for, one per sector in sector order.
enum class RewardType { Hand = 0, ColorBomb, Bomb, Coin20, Coin200, Lollipop, WrappedCandy, StrppedCandy };

/// One sector's prize: a `count` below 2 is one booster of `type`, 2 or more is `count` gems.
struct RewardWheel {
  std::string title;
  std::string sprite;
  BoostType type = BoostType::None;
  int count = 0;
};

/// The eight sectors of the game's wheel, index 0 at the top and the others clockwise.
/// The wheel's picture (artgen "wheel_disc") draws the same prizes in the same places.
const std::array<RewardWheel, 8>& WheelSectors();
/// The gem price of the n-th spin within 24 hours (entry 0, the first spin, is free).
const std::vector<int>& WheelSpinPrices();

/// The angles (degrees) a spin may stop at, by n, the spin count including this spin.
const std::vector<float>& SectorAngles(int n);
/// The rotation the wheel rests at after turning to `finalAngle`: its remainder
/// after division by 360, with the dividend's sign, as a whole number.
int RestingRotation(float finalAngle);
/// The sector under the pointer at a resting rotation; rotations between sectors pay sector 0.
int SectorAt(int restingRotation);

/// The reward pop-up ("Reward"): a picture, a count and a title, for a wheel
/// prize (which it also pays) or a rewarded video's gems or life.
class RewardIcon : public engine::Component {
 public:
  std::array<std::string, 2> sprites = {"gem", "heart"};  // video rewards: [0] gems, [1] a life
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::TextLabel> rewardCount;
  engine::Ref<engine::TextLabel> title;
  /// The profile a prize is paid into.
  engine::Ref<InitScript> profile;

  /// Pays one sector's prize (a booster, or gems with their toast) and shows it.
  void SetSpinReward(const RewardWheel& rewardWheel);
  /// Shows a video reward: i = 1 a life ("+1"), i = 0 gems ("+10").
  void SetIconSprite(int i);
};

/// The wheel window "SpinWheel".
class FortuneWheelManager : public engine::Component {
 public:
  static constexpr float kSpinSeconds = 4;
  static constexpr float kPayDelay = 0.5f;

  bool _isStarted = false;
  std::vector<float> _sectorsAngles;
  float _finalAngle = 0;
  float _startAngle = 0;
  float _currentLerpRotationTime = 0;
  engine::Ref<engine::Button> TurnButton;
  engine::ObjRef Circle;
  int TurnCost = 300;
  int CurrentCoinsAmount = 1000;
  std::vector<int> spinPrice = WheelSpinPrices();
  /// Raised as each spin starts, before the spin is counted.
  engine::Event OnSpin;
  engine::Ref<engine::Button> priceButton;
  engine::Ref<engine::TextLabel> priceButtonText;
  engine::ObjRef coins;
  int numOfCoins = 0;
  std::array<RewardWheel, 8> rewardWheels = WheelSectors();
  /// The profile that pays the spins and is paid the prizes.
  engine::Ref<InitScript> profile;
  /// The next spin's gem price, set as the window opens from the day's spins: 0 is the free
  /// spin. The spin button's label shows it and is never read back.
  int nextSpinPrice = 0;

  /// The spin button: pays if the spin is priced (or opens the gem shop when the gems fall short) and spins.
  void TurnWheel();
  void StartSpin();
  void GiveAwardByAngle();
  void GiveReward(const RewardWheel& rewardWheel);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine PayLater();
  bool paying_ = false;  // stopped, waiting to pay
};

/// The map button that opens the wheel, shown while spins are left today.
class SpinWheelButton : public engine::Component {
 public:
  engine::Clock::TimePoint serverTime{};
  engine::Ref<FortuneWheelManager> spin;

  void OnClick();
  /// The wheel started a spin: record its date and check again.
  void OnSpin();
  void SetDate();
  /// Shows or hides the button, and starts a new day's count 24 hours after the last spin.
  void CheckSpin();

  void OnEnable() override;
};

/// Keeps an eye on a hidden wheel button (a hidden button cannot be clicked to check
/// itself) and brings it back once its 24 hours are up. Sits on the button's parent.
class SpinWheelButtonWatch : public engine::Component {
 public:
  engine::Ref<SpinWheelButton> button;
  float checkEvery = 1;  // seconds
  void Update() override;

 private:
  float sinceCheck_ = 0;
};
