// "MenuPreGameOver": one more go at a fixed price in gems; closing it ends the level.
#include "meta/init_script.h"
#include "meta/windows/level_window_parts.h"
#include "meta/windows/window_builders.h"
#include "platform/engine.h"

using namespace level_windows;

engine::GameObject* BuildMenuPreGameOver(engine::Engine& e, engine::GameObject* canvas, InitScript& /*profile*/) {
  auto* window = MakeWindow(e, canvas, "MenuPreGameOver", 0.35f);
  auto* panel = MakePanel(e, window, {560, 520}, "Keep playing?");
  MakeLabel(e, panel, "Text", {0, 110, 0}, {500, 120}, "Continue for 12 gems", 42);
  MakeButton(e, window, window, "Play", {0, -45, 0}, {340, 110}, "Continue", "Play");
  MakeButton(e, window, window, "Close", {0, -180, 0}, {300, 100}, "No thanks", "CloseMenu", "ui_button_orange");
  return window;
}
