/*
 * Maps each state to a string literal, so callers can keep the pointer and never free it.
 */
#include "board/game_state.h"

const char* GameStateName(GameState state) {
  // Without a default case, compilers that check enum switches can warn when a new state has no
  // name here.
  switch (state) {
    case GameState::Map: return "Map";
    case GameState::PrepareGame: return "PrepareGame";
    case GameState::Playing: return "Playing";
    case GameState::Highscore: return "Highscore";
    case GameState::GameOver: return "GameOver";
    case GameState::Pause: return "Pause";
    case GameState::PreWinAnimations: return "PreWinAnimations";
    case GameState::Win: return "Win";
    case GameState::WaitForPopup: return "WaitForPopup";
    case GameState::WaitAfterClose: return "WaitAfterClose";
    case GameState::BlockedGame: return "BlockedGame";
    case GameState::Tutorial: return "Tutorial";
    case GameState::PreTutorial: return "PreTutorial";
    case GameState::WaitForPotion: return "WaitForPotion";
    case GameState::PreFailed: return "PreFailed";
    case GameState::RegenLevel: return "RegenLevel";
    case GameState::WaitForFailed: return "WaitForFailed";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "?";
}
