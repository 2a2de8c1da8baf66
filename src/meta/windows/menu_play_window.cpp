// "MenuPlay", the level-start window: the level's number, goal and best stars,
// a row for the boosters chosen before the level, Play and Close.
#include "meta/init_script.h"
#include "meta/windows/boost_button.h"
#include "meta/windows/level_goal_text.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace window_kit;

engine::GameObject* BuildMenuPlay(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 720;
  auto* window = Window(e, canvas, "MenuPlay", "Level", kHeight);
  CloseButton(e, window, kHeight);
  auto* image = e.CreateObject("Image", window);
  image->transform().localPosition = {0, 170, 0};
  for (int i = 1; i <= 3; ++i) profile.stars_MenuPlay[static_cast<size_t>(i - 1)] = StarSlot(e, image, i, 110);
  auto* goal = Label(e, image, "TargetDescription1", "", {0, -150}, 38, {440, 110});

  // The boosters to take into the level, one of them at a time.
  auto* row = Row(e, window, "Boosts", {0, -115}, 130)->gameObject();
  const BoostType preLevel[] = {BoostType::Packages, BoostType::Stripes, BoostType::Colorful_bomb};
  for (int i = 0; i < 3; ++i) BuildBoostButton(e, row, preLevel[i], {140.0f * static_cast<float>(i - 1), 0}, 104);

  WideButton(e, window, "Play", "Play", {0, -260}, Tint::Green, {300, 96});

  auto* text = window->AddComponent<LevelGoalText>();
  text->levelLabel = window->transform().Find("Title")->GetComponent<engine::TextLabel>();
  text->goalLabel = goal;
  profile.menuPlay = window;
  return window;
}
