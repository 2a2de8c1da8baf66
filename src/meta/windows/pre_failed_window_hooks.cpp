// "PreFailed", the continue offer of a lost level: it opens with the game-over
// sound, its buy button usable again and no answer yet; when its banner has run
// out the level is lost, unless the player continued.
#include "meta/level_flow.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_registry.h"
#include "meta/windows/window_sounds.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace {

void Open(AnimationManager& window) {
  window_sounds::Shot(&SoundBase::gameOver, 0);
  window.ForgetGiveUp();
  SetShown(window.Part("Image/Video"), false);
  if (auto* buy = window.Part("Buy"))
    if (auto* button = buy->GetComponent<engine::Button>()) button->interactable = true;
}

void Finished(AnimationManager& window) {
  // The countdown ran out and the player did not continue.
  LevelFlow* flow = LevelFlow::Current();
  if (flow && flow->Limit() < 1) flow->SetGameStatus(GameState::GameOver);
  SetShown(window.Part("Image/Video"), false);
  window.CloseMenu();
}

}  // namespace

extern const WindowHooks kPreFailedHooks{.open = Open, .finished = Finished};
