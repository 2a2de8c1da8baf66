// "Rate": the prompt to rate the game in the store, made from the template
// "Prefabs/Rate" when the profile starts and shown now and then on the way
// back to the map until the player has rated. Rate opens the store's page and
// remembers it; Later just closes.
#include <string>

#include "meta/start_screen.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ref.h"
#include "platform/ui.h"

using namespace window_kit;

namespace {

engine::GameObject* BuildRateWindow(engine::Engine& e) {
  constexpr float kHeight = 640;
  auto* window = Window(e, nullptr, "Rate", "Rate us", kHeight);
  auto* manager = window->GetComponent<AnimationManager>();
  manager->RateURL = GUIEvents::kStorePage;
  for (int i = 0; i < 3; ++i) {
    const float x = 110.0f * static_cast<float>(i - 1);
    Icon(e, window, "Star" + std::to_string(i + 1), "ui_star_full", {x, i == 1 ? 185.0f : 165.0f}, {100, 100});
  }
  Label(e, window, "Text", "Enjoying Plumtuck?\nTell other players\nin the store!", {0, 25}, 34, {440, 150});
  auto* rate = WideButton(e, window, "Rate", "Rate now", {0, -120}, Tint::Green, {320, 92});
  engine::Ref<AnimationManager> self = manager;
  OnClick(rate, [self] {
    if (!self) return;
    self->GoRate();
    self->CloseMenu();
  });
  WideButton(e, window, "Later", "Later", {0, -235}, Tint::Orange, {220, 80}, "CloseMenu");
  return window;
}

}  // namespace

void RegisterRateWindow(engine::Engine& e) { e.resources.RegisterTemplate("Prefabs/Rate", BuildRateWindow); }
