#pragma once
#include <cstdint>

/// The controller's states; changed only through LevelManager::gameStatus.
enum class GameState : int32_t {
  Map = 0,
  PrepareGame = 1,
  Playing = 2,
  Highscore = 3,  // never entered
  GameOver = 4,
  Pause = 5,
  PreWinAnimations = 6,
  Win = 7,
  WaitForPopup = 8,
  WaitAfterClose = 9,
  BlockedGame = 10,   // never entered
  Tutorial = 11,      // never entered
  PreTutorial = 12,   // never entered
  WaitForPotion = 13, // never entered
  PreFailed = 14,
  RegenLevel = 15,
  WaitForFailed = 16,
};

const char* GameStateName(GameState state);
