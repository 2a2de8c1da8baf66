// "MenuPause": continue, leave the level, and the sound and music switches
// with their "off" markers.
#include "meta/init_script.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace window_kit;

engine::GameObject* BuildMenuPause(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 640;
  auto* window = Window(e, canvas, "MenuPause", "Paused", kHeight);
  WideButton(e, window, "Play", "Continue", {0, 160}, Tint::Green, {320, 96});
  WideButton(e, window, "Home", "Leave level", {0, 35}, Tint::Orange, {320, 96});
  struct Switch {
    const char* button;
    const char* sprite;
    const char* marker;
    float x;
    engine::ObjRef* ref;
  };
  for (const Switch& s : {Switch{"SoundOff", "ui_sound", "soundOff_Pause", -95, &profile.soundOff_Pause},
                          Switch{"MusicOff", "ui_music", "musicOff_Pause", 95, &profile.musicOff_Pause}}) {
    auto* button = IconButton(e, window, s.button, s.sprite, {s.x, -140}, 130);
    auto* marker = Icon(e, button, s.marker, "ui_off", {0, 0}, {130, 130})->gameObject();
    marker->SetActive(false);
    *s.ref = marker;
  }
  profile.pauseMenuObject = window;
  return window;
}
