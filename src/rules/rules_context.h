#pragma once
// What the goals, the score, the boosters and the hints need of the level in
// play beyond what the pieces ask: the game binds it (the controller is one).
#include "pieces/play_context.h"
#include "rules/boost_type.h"

namespace engine {
class GameObject;
}

class RulesContext : public PlayContext {
 public:
  /// The won level's best stars (at least one: a win opens the next level) and score,
  /// stored (the records only ever grow).
  virtual void SaveLevelRecords() = 0;
  /// Winning gives back the life spent to start the level, unless the profile keeps it spent.
  virtual void GiveBackLifeOnWin() = 0;
  /// The in-game interface (its child "Canvas" is the in-game canvas), or none.
  virtual engine::GameObject* InGameInterface() const = 0;
  /// Boosters: one taken from the player's inventory, the shop opened on one, and
  /// whether purchases (and so the booster buttons) are offered at all.
  virtual void SpendBoost(BoostType type) = 0;
  virtual void OpenBoostShop(BoostType type) = 0;
  virtual bool InAppsEnabled() const = 0;
  /// A window stands over the board (a shop opened from play): the board takes no
  /// input and a time level's clock stands still until it closes.
  virtual bool WindowOverBoard() const = 0;

 protected:
  ~RulesContext() = default;
};
