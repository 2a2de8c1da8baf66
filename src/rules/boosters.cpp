// Boosters in play, as the level sees them: the armed booster.
#include "board/square.h"
#include "rules/boost_icon.h"
#include "rules/level_rules.h"

BoostIcon* LevelRules::ActivatedBoost() const {
  if (BoostIcon* b = activatedBoost.get()) return b;
  return emptyBoostIcon.get();
}

void LevelRules::SetActivatedBoost(BoostIcon* boost) { activatedBoost = boost; }

BoostType LevelRules::ActivatedBoostType() const {
  const BoostIcon* b = ActivatedBoost();
  return b ? b->type : BoostType::None;
}

// The bomb, colour-change and lollipop effects on a tapped cell are built
// with the boosters; the controller already hands them the tap.
void LevelRules::StartTargetedBoost(Square* /*square*/) {}

// The pre-level boosters (packages, stripes, a colour bomb) are built with the boosters.
void LevelRules::SetPreBoosts() {}
