// The end of a level: whether the goal is met, the decision taken after each
// settled board, each clock tick and each copy landing in the goal panel,
// and the continue that gives extra moves or seconds once the limit is up.
//
// Several decisions can be pending at once, since one that finds the limit
// used up waits a second before it acts. They are kept from acting on a
// level that has moved on by two rules:
//  - a decision acts only while the state is Playing or WaitForFailed; once
//    one has set PreWinAnimations (or PreFailed) every later one finds
//    another state and ends, so the victory sequence starts only once;
//  - a decision remembers decisionRound when it starts waiting, and after its
//    second acts only if no continue (and no new level) came in between and
//    the state is still WaitForFailed. A continue bought during that second
//    therefore never has its extra moves or seconds set back to 0.
#include "rules/level_rules.h"

namespace {

bool Deciding(GameState s) { return s == GameState::Playing || s == GameState::WaitForFailed; }

}  // namespace

bool LevelRules::GoalMet() const {
  switch (target) {
    case Target::BLOCKS: return TargetBlocks <= 0;
    case Target::COLLECT:
    case Target::INGREDIENT: return ingrCountTarget[0] <= 0 && ingrCountTarget[1] <= 0;
    case Target::SCORE: return Score >= targetScore;
  }
  return false;
}

void LevelRules::CheckWinLose() { Host().StartRoutine(CheckingWinOrLoss()); }

engine::Routine LevelRules::CheckingWinOrLoss() {
  if (!Deciding(Rules().gameStatus())) co_return;
  if (Limit <= 0) {
    const int round = decisionRound;
    Rules().SetGameStatus(GameState::WaitForFailed);
    co_await engine::Wait(1.0);
    if (round != decisionRound || Rules().gameStatus() != GameState::WaitForFailed) co_return;
    if (!IsAllItemsFallDown()) co_return;  // a later call decides once the board is still
    Limit = 0;
    // With the limit used up the goal alone decides, whatever the score.
    Rules().SetGameStatus(GoalMet() ? GameState::PreWinAnimations : GameState::PreFailed);
    co_return;
  }
  // Moves or time remain: the level ends early only with the goal met and the first star earned.
  if (GoalMet() && Score >= star1) Rules().SetGameStatus(GameState::PreWinAnimations);
}

void LevelRules::ContinueAfterFailure() {
  Limit += limitType == LIMIT::MOVES ? ExtraFailedMoves : ExtraFailedSecs;
  ++decisionRound;
  Rules().SetGameStatus(GameState::Playing);
}
