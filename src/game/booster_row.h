#pragma once
// The row of in-play boosters under the board, and how the armed one shows:
// a glowing ring on its button and, over the row, what to do next.
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "rules/boost_type.h"

namespace engine {
class Engine;
class TextLabel;
}  // namespace engine
class LevelManager;

/// What the player is to do once `type` is armed ("Tap a piece"); empty for a booster that acts at once.
const char* ArmedBoostCue(BoostType type);

/// Puts the ring "Boosters/ArmedRing" on the armed booster's button and shows the cue
/// "Boosters/ArmedCue" while a booster waits for the board; both go when none is armed.
class ArmedBoostLook : public engine::Component {
 public:
  engine::ObjRef ring;
  engine::Ref<engine::TextLabel> cue;
  void LateUpdate() override;
};

void BuildBoosterRow(engine::Engine& e, engine::GameObject* inGameCanvas, LevelManager& controller);
