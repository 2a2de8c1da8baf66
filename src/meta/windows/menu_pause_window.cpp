// "MenuPause": continue, leave the level, and the sound and music switches
// with their "off" markers.
#include "meta/init_script.h"
#include "meta/windows/level_window_parts.h"
#include "meta/windows/window_builders.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace level_windows;

namespace {

/// A round switch button with its icon and its "off" marker, shown while the switch is off.
engine::GameObject* MakeSwitch(engine::Engine& e, engine::GameObject* window, const char* name, const char* marker, float x,
                const char* icon, const char* operation) {
  auto* button = MakeButton(e, window, window, name, {x, -170, 0}, {140, 140}, "", operation, "ui_button_round");
  auto* picture = e.CreateObject("Icon", button)->AddComponent<engine::Image>();
  picture->size = {100, 100};
  picture->sprite = icon;
  picture->raycastTarget = false;
  auto* off = e.CreateObject(marker, button)->AddComponent<engine::Image>();
  off->size = {120, 120};
  off->sprite = "ui_off";
  off->raycastTarget = false;
  return off->gameObject();
}

}  // namespace

engine::GameObject* BuildMenuPause(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  auto* window = MakeWindow(e, canvas, "MenuPause", 0.35f);
  MakePanel(e, window, {560, 640}, "Paused");
  MakeButton(e, window, window, "Play", {0, 155, 0}, {340, 110}, "Continue", "Play");
  MakeButton(e, window, window, "Home", {0, 15, 0}, {340, 110}, "Leave level", "Home", "ui_button_orange");
  profile.soundOff_Pause = MakeSwitch(e, window, "SoundOff", "soundOff_Pause", -100, "ui_sound", "SoundOff");
  profile.musicOff_Pause = MakeSwitch(e, window, "MusicOff", "musicOff_Pause", 100, "ui_music", "MusicOff");
  profile.pauseMenuObject = window;
  return window;
}
