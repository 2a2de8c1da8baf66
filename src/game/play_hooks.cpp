// The controller's answers to the pieces and the rules: the hint search pauses while
// the board resolves and starts over, on the controller, once it is still; a won
// level's life goes back to the profile.
#include "game/level_manager.h"
#include "meta/init_script.h"
#include "meta/windows/boost_shop.h"
#include "meta/windows/window_stack.h"
#include "platform/game_object.h"
#include "rules/ai.h"
#include "services/sound_base.h"

void LevelManager::OnResolutionStarted() {
  if (AI::THIS) AI::THIS->allowShowTip = false;
}

void LevelManager::OnBoardStillInPlay() {
  if (AI::THIS) StartRoutine(AI::THIS->CheckPossibleCombines());
}

bool LevelManager::HandBoostArmed() const { return ActivatedBoostType() == BoostType::Hand; }

void LevelManager::GiveBackLifeOnWin() {
  if (InitScript* profile = InitScript::Instance; profile && !profile->losingLifeEveryGame) profile->AddLife(1);
}

void LevelManager::SpendBoost(BoostType type) {
  if (InitScript* profile = InitScript::Instance) profile->SpendBoost(type);
}

void LevelManager::OpenBoostShop(BoostType type) {
  if (SoundBase* sound = SoundBase::Instance) sound->PlayShot(sound->click);
  InitScript* profile = InitScript::Instance;
  BoostShop* shop = profile && profile->boostShop ? profile->boostShop->GetComponent<BoostShop>() : nullptr;
  if (shop) shop->SetBoost(type);
}

bool LevelManager::WindowOverBoard() const {
  InitScript* profile = InitScript::Instance;
  return profile && profile->menuCanvas && TopmostWindow(profile->menuCanvas.get());
}
