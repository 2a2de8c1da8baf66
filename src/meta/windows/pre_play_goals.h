#pragma once
// The goal of the pre-play banner ("PrePlay"): the pieces or ingredients to
// collect as one or two icons with their counts, the blocks to clear, or the
// score to reach. Two icons stand side by side; a single one is centred.
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

class PrePlay : public engine::Component {
 public:
  /// Canvas units: where the two icons stand in their group, and their size.
  static constexpr float kIngr1X = -74.37f;
  static constexpr float kIngr2X = 50.1f;
  static constexpr float kGoalStep = kIngr2X - kIngr1X;
  static constexpr float kIconSize = 90;

  engine::ObjRef ingrObject;         // the icons "Ingr1" and "Ingr2", each with its "Count"
  engine::ObjRef blocksObject;       // the block icon and its "Count"
  engine::ObjRef scoreTargetObject;  // the star and the score to reach in "Count"

  /// Shows the goal of the loaded level; two slots asking for the same thing are merged.
  void InitTargets();
  void OnEnable() override;

 private:
  engine::GameObject* Icon(int n) const;
};

namespace engine {
class Engine;
}

/// The goal group "Targets" (with "Ingr", "Blocks" and "ScoreTarget") at `at`
/// under `window`, and the PrePlay on the window that fills it each time the window opens.
PrePlay* BuildGoalIcons(engine::Engine& e, engine::GameObject* window, engine::Vector2 at);
