// "PrePlay", the banner shown while a level is prepared: the level's number
// and goal for a moment; its end builds the board.
#include "meta/init_script.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/level_goal_text.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace window_kit;

engine::GameObject* BuildPrePlay(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  auto* window = Window(e, canvas, "PrePlay", "Level", 320);
  window->GetComponent<AnimationManager>()->showLength = 1.8f;
  Label(e, window, "Goal", "Goal", {0, 45}, 34, {420, 50});
  auto* goal = Label(e, window, "TargetDescription1", "", {0, -35}, 40, {440, 100});
  auto* text = window->AddComponent<LevelGoalText>();
  text->levelLabel = window->transform().Find("Title")->GetComponent<engine::TextLabel>();
  text->goalLabel = goal;
  profile.preplay = window;
  return window;
}
