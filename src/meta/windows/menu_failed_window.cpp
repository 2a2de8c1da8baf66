// "MenuFailed", the level-failed window: try again, back to the map, or home.
#include "meta/init_script.h"
#include "meta/windows/level_goal_text.h"
#include "meta/windows/level_window_parts.h"
#include "meta/windows/window_builders.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace level_windows;

engine::GameObject* BuildMenuFailed(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  auto* window = MakeWindow(e, canvas, "MenuFailed", 0.35f);
  auto* panel = MakePanel(e, window, {600, 640}, "Level failed");
  auto* level = MakeLabel(e, panel, "Level", {0, 200, 0}, {520, 90}, "", 54);
  level->color = {1.0f, 0.86f, 0.35f, 1};
  auto* goal = MakeLabel(e, panel, "TargetDescription1", {0, 105, 0}, {520, 100}, "", 40);
  MakeButton(e, window, window, "Replay", {0, -40, 0}, {340, 110}, "Try again", "Replay");
  MakeButton(e, window, window, "BackToMap", {-130, -200, 0}, {230, 100}, "Map", "BackToMap", "ui_button_blue");
  MakeButton(e, window, window, "Home", {130, -200, 0}, {230, 100}, "Home", "Home", "ui_button_orange");
  auto* text = window->AddComponent<LevelGoalText>();
  text->levelLabel = level;
  text->goalLabel = goal;
  profile.menuGameOver = window;
  return window;
}
