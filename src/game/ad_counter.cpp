// Every second level end asks for an interstitial advertisement.
#include "game/level_manager.h"
#include "meta/init_script.h"

void LevelManager::ShowAd() {
  ++adCounter;
  if (adCounter >= 2) {
    if (InitScript::Instance) InitScript::Instance->ShowVideo();
    adCounter = 0;
  }
}
