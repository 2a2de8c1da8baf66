#pragma once
#include <cstdint>

/// The states of a level in play, from the map to the level-failed window; the
/// controller changes them only through its gameStatus setter. They sit with the
/// board so that the pieces and the rules can read the state without the controller.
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

/// The state's name as the debug display and the script driver write it.
const char* GameStateName(GameState state);
