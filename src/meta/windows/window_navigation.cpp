// The buttons that move the player between windows and through a level.
#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "meta/stored_keys.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_registry.h"
#include "meta/windows/window_sounds.h"
#include "platform/engine.h"
#include "platform/log.h"

using window_sounds::Shot;

// Carries out the taps that start, replay or leave a level and those that open another window,
// acting on the window this manager sits on. The level flow and the profile can both be absent, so
// they are tested before use. Play itself only clicks and passes control to the window's
// registered play hook, if it has one.
void AnimationManager::Play() {
  window_sounds::Click();
  if (const WindowHooks* hooks = Hooks(); hooks && hooks->play) hooks->play(*this);
}

void AnimationManager::Replay() {
  auto& e = gameObject()->engine();
  // Time may be stopped when a replay is asked for; without this the level would start frozen.
  e.time.SetTimeScale(1);
  auto& settings = e.settings();
  const int level = settings.GetInt(StoredKeys::OpenLevel, 0);
  settings.SetInt(StoredKeys::OpenLevel, level);
  settings.Save();
  InitScript* profile = InitScript::Instance;
  if (profile) profile->SetOpenLevel(level);
  if (profile && profile->tutorial) profile->tutorial->SetActive(false);
  if (LevelFlow* flow = LevelFlow::Current()) {
    flow->MenuPlayEvent();
    if (!flow->LoadLevel()) {
      // The file went bad since the level was played: the map, with the message, and no window.
      gameObject()->SetActive(false);
      flow->SetGameStatus(GameState::Map);
      // A stored level of 0, also the default when the key is absent, is reported to the player as
      // level 1.
      if (profile) profile->ShowLevelError(level == 0 ? 1 : level);
      return;
    }
  }
  ShowWindow("MenuPlay");
  gameObject()->SetActive(false);
}

void AnimationManager::Next() {
  window_sounds::Click();
  CloseMenu();
}

void AnimationManager::Home() {
  LevelFlow* flow = LevelFlow::Current();
  // With no level flow, or after a win, there is no level to end, so the main scene is loaded
  // directly.
  if (!flow || flow->gameStatus() == GameState::Win) {
    gameObject()->engine().LoadScene("main");
    return;
  }
  gameObject()->engine().time.SetTimeScale(1);
  // Leaving ends the level; one that is already lost is not lost a second time.
  if (flow->gameStatus() != GameState::GameOver) flow->SetGameStatus(GameState::GameOver);
  CloseMenu();
}

// Unlike Home, it does nothing without a level flow, and after a win it returns to the map by
// status, without loading a scene.
void AnimationManager::BackToMap() {
  LevelFlow* flow = LevelFlow::Current();
  if (!flow) return;
  if (flow->gameStatus() == GameState::Win) {
    flow->SetGameStatus(GameState::Map);
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->engine().time.SetTimeScale(1);
  if (flow->gameStatus() != GameState::GameOver) {
    // Set before the status, so the counter already has its new value when GameOver takes effect.
    flow->SetAdCounterToOne();
    flow->SetGameStatus(GameState::GameOver);
  }
  CloseMenu();
}

void AnimationManager::ShowGameOver() {
  Shot(&SoundBase::gameOver, 1);
  ShowWindow("MenuFailed");
  gameObject()->SetActive(false);
}

void AnimationManager::SpinWheel() {
  window_sounds::Click();
  ShowWindow("SpinWheel");
}

void AnimationManager::ShowInfo() { ShowWindow("BoostInfo"); }

// The window closes even when there is no tutorial to show.
void AnimationManager::Info() {
  if (InitScript* profile = InitScript::Instance; profile && profile->tutorial) profile->tutorial->SetActive(true);
  else engine::Log::Warning("No tutorial to show");
  CloseMenu();
}

void AnimationManager::PlayTutorial() {
  window_sounds::Click();
  if (LevelFlow* flow = LevelFlow::Current()) flow->SetGameStatus(GameState::Playing);
}
