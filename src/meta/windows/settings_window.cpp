// "Settings": the sound and music switches, each with its red "off" marker, and
// "Restore purchases", whose outcome the store's notice tells.
#include <string>

#include "meta/init_script.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace window_kit;

// Builds the closed settings window from a two-row table, one row per switch, and stores the
// window and both "off" markers in the profile. The hook that runs when the window opens reads
// those marker references to show the stored states, so they have to be set here first.
engine::GameObject* BuildSettings(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 620;
  auto* window = Window(e, canvas, "Settings", "Settings", kHeight);
  CloseButton(e, window, kHeight);
  struct Switch {
    const char* button;
    const char* sprite;
    const char* marker;
    const char* caption;
    float x;
    engine::ObjRef* ref;
  };
  for (const Switch& s : {Switch{"SoundOff", "ui_sound", "soundOff_Setting", "Sound", -105, &profile.soundOff_Setting},
                          Switch{"MusicOff", "ui_music", "musicOff_Setting", "Music", 105, &profile.musicOff_Setting}}) {
    // No message is passed, so a tap sends the button's own name, "SoundOff" or "MusicOff";
    // renaming a button changes the operation it asks for.
    auto* button = IconButton(e, window, s.button, s.sprite, {s.x, 50}, 140);
    auto* marker = Icon(e, button, s.marker, "ui_off", {0, 0}, {140, 140})->gameObject();
    marker->SetActive(false);
    *s.ref = marker;
    Label(e, window, std::string(s.button) + "Caption", s.caption, {s.x, -60}, 34, {180, 50});
  }
  auto* restore = WideButton(e, window, "RestorePurchases", "Restore purchases", {0, -200}, Tint::Blue, {340, 80});
  restore->transform().Find("Text")->GetComponent<engine::TextLabel>()->shrinkToFit = true;  // a long caption
  profile.settingObject = window;
  return window;
}
