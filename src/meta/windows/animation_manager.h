#pragma once
// Drives a window of the global menu canvas (and the self-hiding banners):
// its opening steps, the end of its show animation, its buttons and closing
// it. One component serves them all: it does what every window does, and what
// a window does of its own comes from its row of the window registry
// (window_registry.h), found by the window's object name.
//
// Every operation is also reachable by a message of its own name
// (window->SendMessage("GiveUp")). The operations that take an object take it
// from the window: "BuyLife" the descendant "BuyLife", "BuyFailed" the
// descendant "Buy", "SoundOff"/"MusicOff" the window's "soundOff…"/"musicOff…"
// marker; a message may name another one after a colon ("Buy:Pack2",
// "SoundOff:SoundOff/soundOff_Pause"). "BuyBoost:Bomb,5,3" buys 3 bombs for 5 gems.
//
//   animation_manager.cpp   opening, OnFinished, closing, the message names
//   *_window_hooks.cpp      each window's own opening, finish, close and Play
//   window_navigation.cpp   Play, Replay, Next, Home, BackToMap and the other windows
//   window_purchases.cpp    lives, gem packs, boosters, the continue, rewarded videos
//   window_switches.cpp     sound and music switches, the rate link
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/routine.h"
#include "rules/boost_type.h"

namespace engine {
class GameObject;
}
struct WindowHooks;

class AnimationManager : public engine::Component {
 public:
  bool playSound = true;  // the window's sound flag (swish on opening)
  /// Seconds of the show pop, when the window has no WindowAnimation of its own;
  /// 0: no animation, and OnFinished is never called.
  float showLength = 0;
  /// The store page the rate button opens.
  std::string RateURL;

  void OnEnable() override;
  void OnDisable() override;
  bool OnMessage(std::string_view message) override;

  /// Closes this window.
  void CloseMenu();
  /// The back key: closes the level-start window, the shops and the other plain windows.
  void BackButton();
  /// End of the window's show animation.
  void OnFinished();

  // Moving between windows and through a level.
  void Play();
  void Replay();
  void Next();
  void Home();
  void BackToMap();
  void ShowGameOver();
  void SpinWheel();
  void ShowInfo();
  void Info();
  void PlayTutorial();

  // Purchases.
  void BuyGems();
  void BuyLifeShop();
  /// One life for the gems in the button's "Price" label.
  void BuyLife(engine::GameObject* button);
  /// The purchase of the gem pack named "Pack1" … "Pack4".
  void Buy(engine::GameObject* pack);
  void BuyBoost(BoostType boostType, int price, int count);
  /// The continue offer, for the gems in the button's "Price" label.
  void BuyFailed(engine::GameObject* button);
  /// Grants the continue: extra moves or seconds and back to play.
  void GoOnFailed();
  void GiveUp();
  void WaitForGiveUp();
  void ShowAds();

  // Switches and sounds; the argument is the window's "off" marker.
  void SoundOff(engine::GameObject* offMarker);
  void MusicOff(engine::GameObject* offMarker);
  void GoRate();
  void PlaySoundButton();
  void SwishSound();

  /// The score count of the level-complete window: 0, 500, 1000, … and then the score,
  /// one value a frame. Public for its caller in OnFinished and for tests.
  engine::Routine CountScore(int score);
  engine::Routine ShowStars(int stars);

  // For the windows' own hooks.
  /// Shows the window `name` of the global menu canvas (a log line if there is none).
  void ShowWindow(std::string_view name);
  /// A descendant of this window by path or, failing that, by name anywhere below it.
  engine::GameObject* Part(std::string_view pathOrName) const;
  /// The continue offer opens with no Give up tapped yet.
  void ForgetGiveUp() { giveUpPressed = false; }

 private:
  /// A direct child of the global menu canvas by name, or null.
  engine::GameObject* Window(std::string_view name) const;
  /// This window's own hooks, or null when it has none.
  const WindowHooks* Hooks() const;
  /// The continue offer's banner is frozen while the player decides.
  bool BannerFrozen() const;
  bool giveUpPressed = false;  // on the continue offer since it opened
  void SetBannerSpeed(float speed);
};

/// The whole number a label holds, or nothing (a log line says which label and text).
/// `strip` is removed from the text first ("x " of "x 300").
bool ReadWholeNumber(engine::GameObject* label, std::string_view strip, int& value);

/// Shows or hides `o`, when there is one.
void SetShown(engine::GameObject* o, bool shown);

/// The "off" markers of a window's sound and music switches shown as the stored switches say.
void ShowStoredSwitches(engine::GameObject& window, engine::GameObject* soundOff, engine::GameObject* musicOff);
