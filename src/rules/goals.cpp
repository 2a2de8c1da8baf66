// Goals and the end of a level, as the controller starts them. The goal
// panel, the clock and the victory sequence are built with the goals.
#include "game/level_manager.h"

void LevelManager::InitTargets() {}

// The decision of a won or lost level is built with the goals; until then a
// settled move decides nothing.
void LevelManager::CheckWinLose() {}

// Goal counting is built with the goals; a cleared piece or layer is reported here.
void LevelManager::CheckCollectedTarget(engine::GameObject* /*obj*/) {}

engine::Routine LevelManager::TimeTick() { co_return; }

engine::Routine LevelManager::PreWinAnimationsCor() { co_return; }
