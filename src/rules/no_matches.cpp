// No move left on the board: the "NoMoreMatches" banner and its sound, then,
// a second later, the board is regenerated (plain pieces replaced, special
// pieces, ingredients and obstacles kept, no points and no move spent).
#include "pieces/sound_cue.h"
#include "platform/engine.h"
#include "rules/level_rules.h"

void LevelRules::NoMatches() { Host().StartRoutine(NoMatchesCor()); }

engine::Routine LevelRules::NoMatchesCor() {
  if (Rules().gameStatus() != GameState::Playing) co_return;
  SoundCues::Play(SoundCue::NoMatches, Eng().random);
  if (engine::GameObject* level = Rules().InGameInterface())
    if (engine::GameObject* banner = level->transform().Find("Canvas/NoMoreMatches")) banner->SetActive(true);
  Rules().SetGameStatus(GameState::RegenLevel);
  co_await engine::Wait(1.0);
  ReGenLevel();
}
