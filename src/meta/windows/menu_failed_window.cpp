// "MenuFailed", the level-failed window: try again, back to the map, or home.
#include "meta/init_script.h"
#include "meta/windows/level_goal_text.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace window_kit;

// Registers the window as the profile's menuGameOver, although the object itself is named
// "MenuFailed".
engine::GameObject* BuildMenuFailed(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  auto* window = Window(e, canvas, "MenuFailed", "Level failed", 620);
  // The level and goal labels start blank, and LevelGoalText fills them when the window is
  // enabled.
  auto* level = Label(e, window, "Level", "", {0, 175}, 50, {440, 80});
  level->color = {1.0f, 0.86f, 0.35f, 1};
  auto* goal = Label(e, window, "TargetDescription1", "", {0, 90}, 36, {440, 90});
  WideButton(e, window, "Replay", "Try again", {0, -40}, Tint::Green, {320, 96});
  WideButton(e, window, "BackToMap", "Map", {-110, -175}, Tint::Blue, {200, 88});
  WideButton(e, window, "Home", "Home", {110, -175}, Tint::Orange, {200, 88});
  // The component sits on the window itself so that its OnEnable follows the window's opening.
  // Both labels have to be assigned, because it skips one that is unset and that text would stay
  // blank.
  auto* text = window->AddComponent<LevelGoalText>();
  text->levelLabel = level;
  text->goalLabel = goal;
  profile.menuGameOver = window;
  return window;
}
