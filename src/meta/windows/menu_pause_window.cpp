// "MenuPause": continue, leave the level, the sound and music switches with
// their "off" markers, and "Info", which opens the help pages over the paused
// game (the pause window stays open beneath them, so the level waits until
// the player continues).
#include "meta/init_script.h"
#include "meta/windows/window_sounds.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace window_kit;

engine::GameObject* BuildMenuPause(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 540;  // no empty band under the switches
  auto* window = Window(e, canvas, "MenuPause", "Paused", kHeight);
  WideButton(e, window, "Play", "Continue", {0, 125}, Tint::Green, {320, 96});
  WideButton(e, window, "Home", "Leave level", {0, 5}, Tint::Orange, {320, 96});
  struct Switch {
    const char* button;
    const char* sprite;
    const char* marker;
    float x;
    engine::ObjRef* ref;
  };
  constexpr float kRound = 120;
  for (const Switch& s : {Switch{"SoundOff", "ui_sound", "soundOff_Pause", -150, &profile.soundOff_Pause},
                          Switch{"MusicOff", "ui_music", "musicOff_Pause", 0, &profile.musicOff_Pause}}) {
    auto* button = IconButton(e, window, s.button, s.sprite, {s.x, -150}, kRound);
    auto* marker = Icon(e, button, s.marker, "ui_off", {0, 0}, {kRound, kRound})->gameObject();
    marker->SetActive(false);
    *s.ref = marker;
  }
  auto* info = IconButton(e, window, "Info", "ui_button_round", {150, -150}, kRound);
  Label(e, info, "Text", "?", {0, 3}, 64, {kRound, 90});
  OnClick(info, [] {
    window_sounds::Click();
    InitScript* p = InitScript::Instance;
    if (p && p->tutorial) p->tutorial->SetActive(true);
  });
  profile.pauseMenuObject = window;
  return window;
}
