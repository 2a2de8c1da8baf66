#include "game/bot.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "board/square.h"
#include "game/level_manager.h"
#include "meta/levels_map.h"
#include "game/scripted_play.h"
#include "game/strong_bot.h"
#include "pieces/field_checks.h"
#include "pieces/item.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "rules/ai.h"

namespace {

bool Still(const LevelManager& lm) {
  return lm.gameStatus() == GameState::Playing && !lm.DragBlocked() && lm.IsAllItemsFallDown() &&
         lm.IsAllDestoyFinished();
}

// Runs frames until `done`, for at most `seconds` of frames.
template <typename Done>
bool RunUntil(engine::Engine& e, double seconds, Done done) {
  const double until = e.time.realtimeSinceStartup() + seconds;
  while (!done()) {
    if (e.time.realtimeSinceStartup() > until) return false;
    e.Frame();
  }
  return true;
}

// The shown window `window`'s button `button`, usable, or null.
engine::Button* ShownButton(engine::Engine& e, const char* window, const char* button) {
  engine::GameObject* w = e.Find(window);
  engine::GameObject* b = w ? w->transform().Find(button) : nullptr;
  auto* c = b && b->activeInHierarchy() ? b->GetComponent<engine::Button>() : nullptr;
  return c && c->interactable ? c : nullptr;
}

// The bot's game loop, from the first playable frame; `throughWindows` declines the
// continue with the offer's own GiveUp instead of ending the level at once.
BotResult PlayToTheEnd(engine::Engine& e, double maxGameSeconds, bool throughWindows,
                       const std::function<void()>& onSettled, BotKind kind) {
  BotResult r;
  // The strong bot's own random stream starts from the game's seed, so its plays replay too.
  std::optional<StrongBot> strong;
  if (kind == BotKind::Strong) strong.emplace(e.config().seed);
  if (!RunUntilPlayable(e, 60) || !LevelManager::THIS) return r;
  const double start = e.time.time();
  double decided = -1;     // game time when the level was decided
  double lastGiveUp = -1;  // when GiveUp was last pressed on the continue offer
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
      if (decided < 0) decided = e.time.time();
      if (!throughWindows) {
        lm->SetGameStatus(GameState::GameOver);
        continue;
      }
      // The offer takes GiveUp once its countdown waits for the player: pressed again each second until then.
      if (engine::Button* giveUp = ShownButton(e, "PreFailed", "GiveUp");
          giveUp && (lastGiveUp < 0 || e.time.time() - lastGiveUp >= 1)) {
        giveUp->Click();
        lastGiveUp = e.time.time();
      }
      e.Frame();
      continue;
    }
    ScriptedMove move;
    const bool still = Still(*lm);
    if (still && onSettled) onSettled();
    if (still && (strong ? strong->ChooseMove(e, move) : HintedMove(move))) {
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
  r.gameSeconds = (decided >= 0 ? decided : e.time.time()) - start;
  if (strong) {
    r.lookAheads = strong->cost().lookAheads;
    r.lookAheadFrames = strong->cost().copyFrames;
    r.lookAheadCpu = strong->cost().copyCpu;
    r.lookAheadPlayCpu = strong->cost().copyPlayCpu;
    r.forkCpu = strong->cost().forkCpu;
  }
  return r;
}

}  // namespace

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

bool ParseBotKind(const std::string& name, BotKind& kind) {
  if (name == "weak") kind = BotKind::Weak;
  else if (name == "strong") kind = BotKind::Strong;
  else return false;
  return true;
}

BotResult PlayWithBot(engine::Engine& e, double maxGameSeconds, const std::function<void()>& onSettled, BotKind kind) {
  return PlayToTheEnd(e, maxGameSeconds, false, onSettled, kind);
}

BotResult PlayLevelWithBot(engine::Engine& e, int level, double maxGameSeconds, BotKind kind) {
  // The map, then the level chosen on it: the profile opens its "MenuPlay".
  if (!RunUntil(e, 30, [] { return LevelManager::THIS && LevelManager::THIS->gameStatus() == GameState::Map; }))
    return {};
  LevelsMap::LevelSelected.Raise(LevelReachedEventArgs{level});
  engine::Button* play = nullptr;
  if (!RunUntil(e, 10, [&] { return (play = ShownButton(e, "MenuPlay", "Play")) != nullptr; })) return {};
  play->Click();
  return PlayToTheEnd(e, maxGameSeconds, true, {}, kind);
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
