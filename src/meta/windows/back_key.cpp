/*
 * Each press of the back key goes to one taker only: the front window, else the start screen, else
 * a level in play.
 */
#include "meta/windows/back_key.h"

#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_sounds.h"
#include "meta/windows/window_stack.h"
#include "platform/engine.h"

void BackKey::Update() {
  auto& e = gameObject()->engine();
  if (!e.input.backKeyDown()) return;
  if (engine::GameObject* top = TopmostWindow(gameObject())) {
    if (auto* window = top->GetComponent<AnimationManager>()) window->BackButton();
    // The press is used up even if that window ignores it; otherwise it could quit the app behind
    // an open window.
    return;
  }
  if (e.activeScene() == "main") {
    e.app.Quit();
    return;
  }
  LevelFlow* flow = LevelFlow::Current();
  InitScript* profile = InitScript::Instance;
  if (flow && flow->gameStatus() == GameState::Playing && profile && profile->pauseMenuObject) {
    window_sounds::Click();
    profile->pauseMenuObject->SetActive(true);
  }
}
