// "SpinWheel": the fortune wheel under its pointer, the turn knob at its hub
// and the spin button reading "Free" or the price with a gem; and the map's
// round button that opens it.
#include "meta/fortune_wheel.h"
#include "meta/init_script.h"
#include "meta/profile_bar.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"

using namespace window_kit;

engine::GameObject* BuildSpinWheel(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 900;
  constexpr float kWheel = 440;
  constexpr engine::Vector2 kCentre = {0, 70};
  auto* window = Window(e, canvas, "SpinWheel", "Lucky Wheel", kHeight);
  CloseButton(e, window, kHeight);
  BuildGemBalance(e, window, {0, GemPlateY(kHeight)});  // what the player can spend
  auto* wheel = window->AddComponent<FortuneWheelManager>();
  wheel->profile = &profile;

  // The turning picture: its sectors and prizes are drawn into it.
  auto* circle = e.CreateObject("Circle", window);
  circle->transform().localPosition = {kCentre.x, kCentre.y, 0};
  auto* disc = circle->AddComponent<engine::Image>();
  disc->sprite = "wheel_disc";
  disc->size = {kWheel, kWheel};
  disc->raycastTarget = false;
  wheel->Circle = circle;

  Icon(e, window, "Pointer", "wheel_pointer", {kCentre.x, kCentre.y + kWheel / 2 + 6}, {64, 80});

  auto* turn = IconButton(e, window, "Turn", "wheel_hub", kCentre, 112);
  OnClick(turn, [wheel = engine::Ref<FortuneWheelManager>(wheel)] {
    if (wheel) wheel->TurnWheel();
  });
  wheel->TurnButton = turn->GetComponent<engine::Button>();

  auto* button = WideButton(e, window, "Spin", "Free", {0, -270});
  OnClick(button, [wheel = engine::Ref<FortuneWheelManager>(wheel)] {
    if (wheel) wheel->TurnWheel();
  });
  wheel->priceButton = button->GetComponent<engine::Button>();
  DimsWhenOff(button);  // greyed while the wheel turns and the button ignores taps
  if (auto* text = button->transform().Find("Text")) wheel->priceButtonText = text->GetComponent<engine::TextLabel>();
  wheel->coins = Icon(e, button, "Gem", "ui_gem", {52, 2}, {50, 50})->gameObject();
  wheel->coins->SetActive(false);

  Label(e, window, "Hint", "One free spin every day", {0, -360}, 30, {440, 50});
  profile.spinWheel = window;
  return window;
}

engine::GameObject* BuildSpinWheelButton(engine::Engine& e, engine::GameObject* parent, engine::GameObject* wheel) {
  auto* holder = e.CreateObject("MapButtons", parent);
  holder->AddComponent<engine::Canvas>()->sortingOrder = 6;  // over the map, under the windows
  auto* o = e.CreateObject("SpinWheelButton", holder);
  // In the map's bottom row, in the place the map keeps for it (beside the settings button).
  o->transform().localPosition = {-150, -575, 0};
  auto* face = o->AddComponent<engine::Image>();
  face->sprite = "wheel_button";
  face->size = {110, 110};
  auto* button = o->AddComponent<SpinWheelButton>();
  button->spin = wheel ? wheel->GetComponent<FortuneWheelManager>() : nullptr;
  auto* press = o->AddComponent<engine::Button>();
  press->size = {110, 110};
  engine::Ref<SpinWheelButton> self(button);
  press->onClick.push_back([self] {
    if (self) self->OnClick();
  });
  if (FortuneWheelManager* manager = button->spin.get())
    manager->OnSpin.Add([self] {
      if (self) self->OnSpin();
    });
  holder->AddComponent<SpinWheelButtonWatch>()->button = button;
  return o;
}
