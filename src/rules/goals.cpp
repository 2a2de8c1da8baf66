// Goals and the end of a level, as the controller starts them. The goal
// panel, the clock and the victory sequence are built with the goals.
#include "game/level_manager.h"

void LevelManager::InitTargets() {}

engine::Routine LevelManager::TimeTick() { co_return; }

engine::Routine LevelManager::PreWinAnimationsCor() { co_return; }
