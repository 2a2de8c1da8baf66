// No move left on the board: the "NoMoreMatches" banner and its sound, then,
// a second later, the board is regenerated (plain pieces replaced, special
// pieces, ingredients and obstacles kept, no points and no move spent).
#include "game/level_manager.h"
#include "pieces/sound_cue.h"
#include "platform/engine.h"

void LevelManager::NoMatches() { StartRoutine(NoMatchesCor()); }

engine::Routine LevelManager::NoMatchesCor() {
  if (GameStatus != GameState::Playing) co_return;
  SoundCues::Play(SoundCue::NoMatches, gameObject()->engine().random);
  if (Level)
    if (engine::GameObject* banner = Level->transform().Find("Canvas/NoMoreMatches")) banner->SetActive(true);
  SetGameStatus(GameState::RegenLevel);
  co_await engine::Wait(1.0);
  ReGenLevel();
}
