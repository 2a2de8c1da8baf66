// "PrePlay", the goal banner before a level: once shown it closes itself and
// the level waits for the field to settle.
#include "meta/level_flow.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_registry.h"

namespace {

void Finished(AnimationManager& window) {
  window.CloseMenu();
  if (LevelFlow* flow = LevelFlow::Current()) flow->SetGameStatus(GameState::WaitForPopup);
}

}  // namespace

extern const WindowHooks kPrePlayHooks{.finished = Finished};
