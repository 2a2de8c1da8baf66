// The controller's answers to the pieces: the hint search pauses while the board
// resolves and starts over, on the controller, once it is still.
#include "game/level_manager.h"
#include "rules/ai.h"

void LevelManager::OnResolutionStarted() {
  if (AI::THIS) AI::THIS->allowShowTip = false;
}

void LevelManager::OnBoardStillInPlay() {
  if (AI::THIS) StartRoutine(AI::THIS->CheckPossibleCombines());
}

bool LevelManager::HandBoostArmed() const { return ActivatedBoostType() == BoostType::Hand; }
