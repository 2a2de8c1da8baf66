/*
 * Creates a named window object under the canvas, gives it a dark, slightly transparent 640 by 900
 * panel and returns it.
 */
#include "meta/windows/window_builders.h"
#include "platform/engine.h"
#include "platform/ui.h"

engine::GameObject* BuildWindowShell(engine::Engine& e, engine::GameObject* canvas, const char* name) {
  auto* window = e.CreateObject(name, canvas, false);
  auto* panel = window->AddComponent<engine::Image>();
  panel->size = {640, 900};
  panel->color = {0.12f, 0.1f, 0.25f, 0.92f};
  return window;
}
