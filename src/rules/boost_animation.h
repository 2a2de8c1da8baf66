#pragma once
// The short effect of a targeted booster over the tapped piece. Its animation
// sends "ShowEffect" (the burst) and then "OnFinished" (the booster acts on the
// board and the effect goes).
#include <string_view>

#include "platform/component.h"
#include "platform/ref.h"
#include "rules/boost_type.h"
#include "rules/level_rules.h"

namespace engine {
class Engine;
}
class Square;

class BoostAnimation : public engine::Component {
 public:
  engine::Ref<Square> square;  // the tapped cell
  BoostType type = BoostType::None;
  LevelLink level;

  void ShowEffect();
  void OnFinished(BoostType boostType);
  bool OnMessage(std::string_view name) override;
};

/// The effects of the bomb and of the colour change / lollipop, and their bursts.
void RegisterBoostEffectTemplates(engine::Engine& e);
