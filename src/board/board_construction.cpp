// Building the board on screen: cells with their layers, the frame, the
// entry slide and the piece fill. Built with board construction; until then
// entering WaitForPopup builds nothing and play does not begin.
#include "game/level_manager.h"

void LevelManager::GenerateLevel() {}
void LevelManager::GenerateOutline() {}
void LevelManager::ReGenLevel() {}
