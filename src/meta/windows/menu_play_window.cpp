// "MenuPlay", the level-start window: the level's number, goal and best stars,
// a row for the boosters chosen before the level, Play and Close.
#include "meta/init_script.h"
#include "meta/windows/level_goal_text.h"
#include "meta/windows/level_window_parts.h"
#include "meta/windows/window_builders.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace level_windows;

engine::GameObject* BuildMenuPlay(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  auto* window = MakeWindow(e, canvas, "MenuPlay", 0.35f);
  auto* panel = MakePanel(e, window, {600, 700}, "Level");
  for (int i = 1; i <= 3; ++i)
    profile.stars_MenuPlay[static_cast<size_t>(i - 1)] =
        MakeStar(e, panel, i, {150.0f * static_cast<float>(i - 2), i == 2 ? 215.0f : 195.0f, 0}, 120);
  auto* goal = MakeLabel(e, panel, "TargetDescription1", {0, 50, 0}, {520, 140}, "", 42);

  // The boosters to take into the level go in this row.
  auto* boosts = e.CreateObject("Boosts", panel);
  boosts->transform().localPosition = {0, -105, 0};
  auto* row = boosts->AddComponent<engine::Image>();
  row->size = {520, 130};
  row->color = {0.12f, 0.08f, 0.22f, 1};
  row->raycastTarget = false;

  MakeButton(e, window, window, "Play", {0, -265, 0}, {320, 110}, "Play", "Play");
  MakeButton(e, window, window, "Close", {255, 300, 0}, {84, 84}, "", "CloseMenu", "ui_close");

  auto* text = window->AddComponent<LevelGoalText>();
  text->levelLabel = window->transform().Find("Ribbon/Title")->GetComponent<engine::TextLabel>();
  text->goalLabel = goal;
  profile.menuPlay = window;
  return window;
}
