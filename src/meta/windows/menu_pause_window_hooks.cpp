// "MenuPause", the pause window: its switches as stored, the game paused once
// it shows, and Play resumes.
#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_registry.h"

namespace {

void Open(AnimationManager& window) {
  // Its switches agree with a change made in the settings.
  if (InitScript* profile = InitScript::Instance)
    ShowStoredSwitches(*window.gameObject(), profile->soundOff_Pause.get(), profile->musicOff_Pause.get());
}

void Finished(AnimationManager&) {
  LevelFlow* flow = LevelFlow::Current();
  if (flow && flow->gameStatus() == GameState::Playing) flow->SetGameStatus(GameState::Pause);
}

void Play(AnimationManager& window) {
  window.CloseMenu();
  if (LevelFlow* flow = LevelFlow::Current()) flow->SetGameStatus(GameState::Playing);
}

}  // namespace

extern const WindowHooks kMenuPauseHooks{.open = Open, .finished = Finished, .play = Play};
