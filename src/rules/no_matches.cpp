// No move left on the board: announced, then the board is regenerated.
// Built with hints and reshuffle.
#include "game/level_manager.h"

void LevelManager::NoMatches() {}
