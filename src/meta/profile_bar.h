#pragma once
// The strip at the top of the map and the board that shows the player's
// lives and the time to the next one: "ProfileBar/Lifes/Count" and the
// countdown "ProfileBar/Lifes/LifeTimer" (LIFESAddCounter); and beside them
// the gem balance "ProfileBar/Gems/Count", the plate the shops, the continue
// offer and the wheel show too, so the player sees what they can afford.
#include "platform/component.h"
#include "platform/game_object.h"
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

/// Writes GemBalance() every frame. A window's plate steps aside while the map's bar shows (the
/// bar's own plate tells the balance there, and the window's would lie over the lives).
class GemsCountLabel : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> count;
  bool yieldsToMapBar = false;
  /// The map's bar, handed to the windows' plates when it is built.
  engine::ObjRef mapBar;
  void Update() override;

 private:
  bool drawn_ = true;
};

/// A plate named "Gems" at `at` under `parent`: a gem and the balance in "Gems/Count".
/// It never takes the pointer. A window's plate (`inWindow`) is not drawn while the map's bar shows.
engine::GameObject* BuildGemBalance(engine::Engine& e, engine::GameObject* parent, engine::Vector2 at,
                                    bool inWindow = true);

/// The bar on its own canvas, below the windows' canvas; nothing on it takes the pointer.
engine::GameObject* BuildProfileBar(engine::Engine& e, InitScript& profile);
