// The clock of a time level: one second off the limit per second of play,
// and a decision each second once the board has settled. A window over the
// board (a shop opened from play) holds the clock.
#include "rules/level_rules.h"

engine::Routine LevelRules::TimeTick() {
  while (true) {
    const GameState state = Rules().gameStatus();
    if ((state == GameState::Playing || state == GameState::WaitForFailed) && limitType == LIMIT::TIME &&
        !Rules().WindowOverBoard()) {
      if (Limit > 0) --Limit;
      // Also when the time was already up: that is how a level waiting for its
      // last pieces to fall gets its decision.
      if (IsAllItemsFallDown()) CheckWinLose();
    }
    if (Rules().gameStatus() == GameState::Map) co_return;
    co_await engine::Wait(1.0);
  }
}
