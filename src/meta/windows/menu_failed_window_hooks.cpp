// "MenuFailed", the lost level: closing it or its Play goes back to the map.
#include "meta/level_flow.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_registry.h"

namespace {

void BackToTheMap(AnimationManager&) {
  if (LevelFlow* flow = LevelFlow::Current()) flow->SetGameStatus(GameState::Map);
}

}  // namespace

extern const WindowHooks kMenuFailedHooks{.close = BackToTheMap, .play = BackToTheMap};
