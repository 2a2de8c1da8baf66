// "MenuPreGameOver": one more go at a fixed price in gems; closing it ends the level.
#include "meta/init_script.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"

using namespace window_kit;

engine::GameObject* BuildMenuPreGameOver(engine::Engine& e, engine::GameObject* canvas, InitScript& /*profile*/) {
  auto* window = Window(e, canvas, "MenuPreGameOver", "Keep playing?", 500);
  Label(e, window, "Text", "Continue for 12 gems", {0, 100}, 34, {440, 60});
  WideButton(e, window, "Play", "Continue", {0, -20}, Tint::Green, {300, 96});
  WideButton(e, window, "Close", "No thanks", {0, -145}, Tint::Orange, {280, 90}, "CloseMenu");
  return window;
}
