#pragma once
// A booster button, before a level ("MenuPlay") or in play (the row under the
// board). It shows how many of its booster the player owns, a plus marker when
// none is left, a check mark when it is chosen for the next level, and a lock
// while another in-play booster is armed. A click chooses, arms or cancels it.
//
// The button reaches the level through the link the game binds (BindLevel);
// without a level a click does nothing.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "rules/boost_type.h"

namespace engine {
class TextLabel;
}
class LevelRules;

class BoostIcon : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> boostCount;  // the owned count, as shown
  BoostType type = BoostType::None;
  bool check = false;  // chosen for the next level
  engine::ObjRef plus;  // shown when none is owned

  /// The level the buttons act on (null unbinds); it reads as none once the level is gone.
  static void BindLevel(LevelRules* level);
  static LevelRules* Level();

  /// The click: choose, arm or cancel this booster.
  void ActivateBoost();
  /// Clears every pre-level choice (the level-start window, when it has opened).
  void InitBoost();
  void Check();
  void UNCheck();
  /// Disarms this booster without spending it.
  void UnCheckBoost();
  void LockBoost();
  void UnLockBoost();
  bool IsLocked() const;
  /// The whole number written in boostCount (0 when it reads as none).
  int BoostCount() const;
  void OpenBoostShop(BoostType boostType);
  void ShowPlus(bool show);

  void OnEnable() override;
  void Update() override;

 private:
  void SetPart(const char* path, bool shown);

  // The count as last read from the store, and what it was read for: the store is asked
  // again only after it changed or the booster did.
  std::string countText_;
  uint64_t countReadAt_ = 0;
  BoostType countReadFor_ = BoostType::None;
  bool countRead_ = false;
};
