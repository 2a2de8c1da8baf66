// "PrePlay", the banner shown while a level is prepared: the level's number
// and goal for a moment; its end builds the board.
#include "meta/init_script.h"
#include "meta/windows/level_goal_text.h"
#include "meta/windows/level_window_parts.h"
#include "meta/windows/window_builders.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace level_windows;

engine::GameObject* BuildPrePlay(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  auto* window = MakeWindow(e, canvas, "PrePlay", 1.8f);
  auto* panel = MakePanel(e, window, {640, 300}, "");
  auto* level = MakeLabel(e, panel, "Level", {0, 70, 0}, {600, 100}, "", 64);
  level->color = {1.0f, 0.86f, 0.35f, 1};
  auto* goal = MakeLabel(e, panel, "TargetDescription1", {0, -45, 0}, {600, 110}, "", 44);
  auto* text = window->AddComponent<LevelGoalText>();
  text->levelLabel = level;
  text->goalLabel = goal;
  profile.preplay = window;
  return window;
}
