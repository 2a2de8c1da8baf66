/*
 * Turns the loaded level's target into a phrase and writes it, with the level number, into the
 * window's labels. The number comes from the settings and the goal from the current LevelFlow, so
 * both must already stand for the same level when the window is enabled.
 */
#include "meta/windows/level_goal_text.h"

#include <algorithm>

#include "meta/level_flow.h"
#include "meta/stored_keys.h"
#include "platform/engine.h"
#include "platform/ui.h"

std::string GoalDescription(const LevelFlow& flow) {
  switch (flow.target()) {
    case Target::SCORE: return "Get " + std::to_string(flow.targetScore()) + " points";
    case Target::BLOCKS: return "Clear every block";
    case Target::INGREDIENT: return "Bring the ingredients down";
    case Target::COLLECT: return "Collect the pieces shown";
  }
  // A target outside the four cases gives empty text.
  return {};
}

std::string GoalCaption(const LevelFlow& flow) {
  switch (flow.target()) {
    case Target::SCORE: return "Reach this score";
    case Target::BLOCKS: return "Clear every block";
    case Target::INGREDIENT: return "Bring these down";
    case Target::COLLECT: return "Collect these pieces";
  }
  return {};
}

void LevelGoalText::OnEnable() {
  // A missing or zero stored level reads as 1.
  const int level = std::max(1, gameObject()->engine().settings().GetInt(StoredKeys::OpenLevel, 0));
  if (levelLabel) levelLabel->text = "Level " + std::to_string(level);
  // With no current LevelFlow the label keeps its earlier text.
  if (LevelFlow* flow = LevelFlow::Current(); flow && goalLabel) goalLabel->text = besideIcons ? GoalCaption(*flow) : GoalDescription(*flow);
}
