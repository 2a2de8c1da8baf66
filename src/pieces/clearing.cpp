// Clearing pieces, the special pieces' effects and the resolution sequence.
// These are built with clearing and gravity; until then a swap that is kept
// calls them and nothing is cleared, so the board stays busy after it.
#include "game/level_manager.h"
#include "pieces/item.h"

void Item::DestroyItem(bool /*showScore*/, bool /*explEffect*/) {}

void LevelManager::FindMatches() {}
engine::Routine LevelManager::FallingDown() { co_return; }
void LevelManager::CheckChocoBomb(Item* /*bomb*/, Item* /*other*/) {}
void LevelManager::DestroyHorizontal(int /*row*/, Square* /*effectAt*/) {}
void LevelManager::DestroyVertical(int /*col*/, Square* /*effectAt*/) {}
void LevelManager::CheckPackageAndStripped(Item* /*first*/, Item* /*second*/) {}
void LevelManager::CheckPackageAndPackage(Item* /*first*/, Item* /*second*/) {}
void LevelManager::DestroyItems(bool /*withoutEffects*/) {}
