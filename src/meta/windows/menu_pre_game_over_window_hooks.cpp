// "MenuPreGameOver", the fixed-price continue: Play buys it for 12 gems (or
// opens the gem shop), and closing it loses the level.
#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_registry.h"

namespace {

void Close(AnimationManager& window) { window.ShowGameOver(); }

void Play(AnimationManager& window) {
  LevelFlow* flow = LevelFlow::Current();
  InitScript* profile = InitScript::Instance;
  if (profile && InitScript::profile().gems >= 12) {
    profile->SpendGems(12);
    if (flow) flow->SetGameStatus(GameState::WaitAfterClose);
    window.gameObject()->SetActive(false);
  } else {
    window.BuyGems();
  }
}

}  // namespace

extern const WindowHooks kMenuPreGameOverHooks{.close = Close, .play = Play};
