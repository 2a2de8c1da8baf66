#include "game/bot.h"

#include <cmath>
#include <cstdio>

#include "board/square.h"
#include "game/level_manager.h"
#include "game/scripted_play.h"
#include "pieces/field_checks.h"
#include "pieces/item.h"
#include "platform/engine.h"
#include "rules/ai.h"

namespace {

bool Still(const LevelManager& lm) {
  return lm.gameStatus() == GameState::Playing && !lm.DragBlocked() && lm.IsAllItemsFallDown() &&
         lm.IsAllDestoyFinished();
}

/// The swap the hint search proposes, as cells.
bool HintedMove(ScriptedMove& move) {
  AI* ai = AI::THIS;
  if (!ai || !ai->FindPossibleMove() || !ai->tipItem || !ai->tipItem->square) return false;
  const Square* from = ai->tipItem->square.get();
  // The direction is on screen: up is towards row - 1.
  const int dc = ai->vDirection.x > 0.5f ? 1 : (ai->vDirection.x < -0.5f ? -1 : 0);
  const int dr = ai->vDirection.y > 0.5f ? -1 : (ai->vDirection.y < -0.5f ? 1 : 0);
  if (std::abs(dc) + std::abs(dr) != 1) return false;
  move = {from->col, from->row, from->col + dc, from->row + dr};
  return true;
}

}  // namespace

BotResult PlayWithBot(engine::Engine& e, double maxGameSeconds, const std::function<void()>& onSettled) {
  BotResult r;
  if (!RunUntilPlayable(e, 60) || !LevelManager::THIS) return r;
  const double start = e.time.time();
  while (e.time.time() - start < maxGameSeconds) {
    LevelManager* lm = LevelManager::THIS;
    if (!lm) break;
    const GameState s = lm->gameStatus();
    if (s == GameState::Win || s == GameState::GameOver || s == GameState::Map) {
      r.finished = s != GameState::Map;
      r.won = s == GameState::Win;
      break;
    }
    if (s == GameState::PreFailed) {  // the continue offer: declined
      lm->SetGameStatus(GameState::GameOver);
      continue;
    }
    ScriptedMove move;
    const bool still = Still(*lm);
    if (still && onSettled) onSettled();
    if (still && HintedMove(move)) {
      if (PlayScriptedMove(e, move)) ++r.moves;
    } else {
      e.Frame();
    }
  }
  if (LevelManager* lm = LevelManager::THIS) {
    r.score = LevelManager::Score;
    r.stars = lm->stars;
    r.limit = lm->Limit;
    r.hash = FieldHash(*lm, {r.score, r.stars, r.limit, r.moves, static_cast<int64_t>(lm->gameStatus())});
  }
  r.gameSeconds = e.time.time() - start;
  return r;
}

std::string BotResultJson(int level, unsigned long long seed, const BotResult& r) {
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "{\"level\":%d, \"seed\":%llu, \"result\":\"%s\", \"Score\":%d, \"stars\":%d, \"Limit\":%d, "
                "\"moves\":%d, \"gameSeconds\":%.2f, \"hash\":\"%016llx\"}",
                level, seed, r.finished ? (r.won ? "win" : "lose") : "unfinished", r.score, r.stars, r.limit,
                r.moves, r.gameSeconds, static_cast<unsigned long long>(r.hash));
  return buf;
}
