// Clearing pieces and the special pieces' effects. Built with clearing;
// until then a swap that is kept calls these and nothing is cleared.
#include "game/level_manager.h"
#include "pieces/item.h"

void Item::DestroyItem(bool /*showScore*/, bool /*explEffect*/) {}
void Item::DestroyHorizontal(int /*row*/, engine::GameObject* /*stipeShow*/) {}
void Item::DestroyVertical(int /*col*/, engine::GameObject* /*stipeShow*/) {}
void Item::CheckChocoBomb(Item* /*item1*/, Item* /*item2*/) {}
void Item::CheckPackageAndStripped(Item* /*item1*/, Item* /*item2*/) {}
void Item::CheckPackageAndPackage(Item* /*item1*/, Item* /*item2*/) {}
void LevelManager::DestroyItems(bool /*withoutEffects*/) {}
