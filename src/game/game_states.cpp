// The state machine: every change runs the entry action of the new state.
#include <algorithm>

#include "game/level_manager.h"
#include "meta/init_script.h"
#include "meta/stored_keys.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "rules/ai.h"
#include "services/music_base.h"
#include "services/sound_base.h"

namespace {

void Show(const engine::ObjRef& window) {
  if (window) window->SetActive(true);
}

/// Switches the music source to `index`, looping; with `restart` it plays even when already on it.
void PlayMusic(size_t index, bool restart) {
  MusicBase* music = MusicBase::Instance;
  if (!music || !music->audioSource || music->music.size() <= index) return;
  engine::AudioSource& source = *music->audioSource;
  // Coming back to the map with its clip already on the source leaves the source untouched, so the
  // tune does not start over. Entering a level passes `restart` and gets past this test.
  if (!restart && source.clip == music->music[index]) return;
  if (restart) source.Stop();
  source.loop = true;
  source.clip = music->music[index];
  source.Play();
}

}  // namespace

void LevelManager::SetGameStatus(GameState value) {
  const GameState previous = GameStatus;
  GameStatus = value;
  InitScript* profile = InitScript::Instance;
  if (profile) profile->shouldGiveReward = false;
  auto& e = gameObject()->engine();

  switch (value) {
    case GameState::Map:
      OnEnterMap();
      break;
    case GameState::PrepareGame:
      ++passLevelCounter;
      PlayMusic(1, true);
      PrepareGame();
      break;
    case GameState::Playing:
      e.time.SetTimeScale(profile ? profile->timeScale : 0.9f);
      if (AI::THIS) StartRoutine(AI::THIS->CheckPossibleCombines());
      // Said once a level, when its board first takes moves (what a tester driving the window waits for).
      if (previous == GameState::WaitForPopup) engine::Log::Info("Level " + std::to_string(currentLevel) + " is in play");
      break;
    case GameState::GameOver:
      if (profile) Show(profile->menuGameOver);
      ShowAd();
      OnLose.Raise();
      break;
    case GameState::Pause:
      e.time.SetTimeScale(0);
      break;
    case GameState::PreWinAnimations:
      limitWhenWon = Limit;
      StartRoutine(PreWinAnimationsCor());
      break;
    case GameState::Win: {
      OnMenuComplete.Raise();
      ShowAd();
      if (profile) Show(profile->menuComplete);
      if (SoundBase::Instance && SoundBase::Instance->complete.size() > 1)
        SoundBase::Instance->PlayShot(SoundBase::Instance->complete[1]);
      OnWin.Raise();
      if (profile) {
        profile->AddLeaderBoardScore(currentLevel);
        profile->Unlock_Acheievemnt(currentLevel);
      }
      auto& settings = e.settings();
      if (settings.GetInt(StoredKeys::UnlockLevel, 0) < currentLevel) settings.SetInt(StoredKeys::UnlockLevel, currentLevel);
      settings.Save();  // a won level is kept even if the game is killed on the window that follows
      break;
    }
    case GameState::WaitForPopup:
      InitLevel();
      OnLevelLoaded.Raise();
      break;
    case GameState::PreFailed:
      if (profile) Show(profile->preFailed);
      break;
    default:
      break;
  }
}

void LevelManager::SaveLevelRecords() {
  auto& settings = gameObject()->engine().settings();
  const std::string starsKey = StoredKeys::LevelStars(currentLevel), scoreKey = StoredKeys::LevelScore(currentLevel);
  // A level won below the first star's score (its limit ran out with the goal met) still
  // keeps one star: the map opens the next level on it.
  const int kept = std::max(stars, 1);
  if (settings.GetInt(starsKey, 0) < kept) settings.SetInt(starsKey, kept);
  if (settings.GetInt(scoreKey, 0) < Score) settings.SetInt(scoreKey, Score);
  settings.Save();
}

void LevelManager::OnEnterMap() {
  auto& e = gameObject()->engine();
  auto& settings = e.settings();
  if (settings.GetInt(StoredKeys::OpenLevelTest, 0) > 0) {
    // The level-testing shortcut: straight into the level stored under "OpenLevel".
    // The switch is cleared before the preparation, so a level that fails to
    // load and returns to the map does not start it again.
    settings.SetInt(StoredKeys::OpenLevelTest, 0);
    settings.Save();
    SetGameStatus(GameState::PrepareGame);
  } else {
    PlayMusic(0, false);
    EnableMap(true);
    OnMapState.Raise();
  }
  InitScript* profile = InitScript::Instance;
  const int every = profile ? profile->ShowRateEvery : 0;
  // With ShowRateEvery at 3 the prompt comes at 3, 6 and 9 prepared levels, until Rated is set.
  // Testing `every` first keeps 0 out of the modulo, and since it is 0 without a profile, it also
  // guards the pointer used below.
  if (passLevelCounter >= 1 && every >= 1 && passLevelCounter % every == 0 && settings.GetInt(StoredKeys::Rated, 0) == 0)
    profile->ShowRate();
}
