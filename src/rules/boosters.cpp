// Boosters in play, as the controller sees them: the armed booster.
#include "board/square.h"
#include "game/level_manager.h"
#include "rules/boost_icon.h"

BoostIcon* LevelManager::ActivatedBoost() const {
  if (BoostIcon* b = activatedBoost.get()) return b;
  return emptyBoostIcon.get();
}

void LevelManager::SetActivatedBoost(BoostIcon* boost) { activatedBoost = boost; }

BoostType LevelManager::ActivatedBoostType() const {
  const BoostIcon* b = ActivatedBoost();
  return b ? b->type : BoostType::None;
}

// The bomb, colour-change and lollipop effects on a tapped cell are built
// with the boosters; the controller already hands them the tap.
void LevelManager::StartTargetedBoost(Square* /*square*/) {}

// The pre-level boosters (packages, stripes, a colour bomb) are built with the boosters.
void LevelManager::SetPreBoosts() {}
