#pragma once
// The strip at the top of the map and the board that shows the player's
// lives and the time to the next one: "ProfileBar/Lifes/Count" and the
// countdown "ProfileBar/Lifes/LifeTimer" (LIFESAddCounter); and beside them
// the gem balance "ProfileBar/Gems/Count", the plate the shops, the continue
// offer and the wheel show too, so the player sees what they can afford.
#include "platform/component.h"
#include "platform/math.h"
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

/// The player's gems as every gem plate shows them; the one place the plates read the balance.
int GemBalance();

/// Writes GemBalance() every frame.
class GemsCountLabel : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> count;
  void Update() override;
};

/// A plate named "Gems" at `at` under `parent`: a gem and the balance in "Gems/Count".
/// It never takes the pointer.
engine::GameObject* BuildGemBalance(engine::Engine& e, engine::GameObject* parent, engine::Vector2 at);

/// The bar on its own canvas, below the windows' canvas; nothing on it takes the pointer.
engine::GameObject* BuildProfileBar(engine::Engine& e, InitScript& profile);
