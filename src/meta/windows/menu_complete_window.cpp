// "MenuComplete", the level-complete window: the stars earned one by one, the
// score counting up, and Next, Replay, Home.
#include "meta/init_script.h"
#include "meta/windows/level_window_parts.h"
#include "meta/windows/window_builders.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace level_windows;

engine::GameObject* BuildMenuComplete(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  auto* window = MakeWindow(e, canvas, "MenuComplete", 0.35f);
  auto* panel = MakePanel(e, window, {600, 720}, "Complete!");
  for (int i = 1; i <= 3; ++i)
    profile.starsMenuComplete[static_cast<size_t>(i - 1)] =
        MakeStar(e, panel, i, {150.0f * static_cast<float>(i - 2), i == 2 ? 215.0f : 195.0f, 0}, 130);
  MakeLabel(e, panel, "ScoreCaption", {0, 75, 0}, {400, 60}, "Score", 36);
  auto* score = MakeLabel(e, panel, "menuCompleteScoreText", {0, 10, 0}, {480, 90}, "0", 72);
  score->color = {1.0f, 0.86f, 0.35f, 1};
  MakeButton(e, window, window, "Next", {0, -125, 0}, {340, 110}, "Next", "Next");
  MakeButton(e, window, window, "Replay", {-130, -270, 0}, {230, 100}, "Replay", "Replay", "ui_button_blue");
  MakeButton(e, window, window, "Home", {130, -270, 0}, {230, 100}, "Home", "Home", "ui_button_orange");
  profile.menuCompleteScoreText = score;
  profile.menuComplete = window;
  return window;
}
