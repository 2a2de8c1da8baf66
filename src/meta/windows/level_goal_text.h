#pragma once
// Writes the level's number and goal into a window's labels each time the
// window opens: the level-start window, the pre-play banner and the
// level-failed window read the level in "OpenLevel" and the goal loaded for it.
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace engine {
class TextLabel;
}

class LevelFlow;

class LevelGoalText : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> levelLabel;  // "Level 12"
  engine::Ref<engine::TextLabel> goalLabel;   // "Get 3000 points", …
  /// The goal's icons and counts stand beside the label: it says what to do, not how many.
  bool besideIcons = false;

  void OnEnable() override;
};

/// The goal of the loaded level in the player's words.
std::string GoalDescription(const LevelFlow& flow);
/// What to do with the goal's icons, without repeating their numbers ("Reach this score").
std::string GoalCaption(const LevelFlow& flow);
