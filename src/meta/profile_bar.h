#pragma once
// The strip at the top of the map and the board that shows the player's
// lives and the time to the next one: "ProfileBar/Lifes/Count" and the
// countdown "ProfileBar/Lifes/LifeTimer" (LIFESAddCounter).
#include "platform/component.h"
#include "platform/ref.h"

class InitScript;
namespace engine {
class Engine;
class GameObject;
class TextLabel;
}  // namespace engine

/// Writes the lives (through InitScript::GetLife, which cuts stored lives above the cap) every frame.
class LivesCountLabel : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> count;
  engine::Ref<InitScript> profile;
  void Update() override;
};

/// The bar on its own canvas, below the windows' canvas; nothing on it takes the pointer.
engine::GameObject* BuildProfileBar(engine::Engine& e, InitScript& profile);
