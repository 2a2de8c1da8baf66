#pragma once
// Bots that play a level to its end: each time the board is still they make a
// move, as a pointer drag like a player's. The weak bot makes the move the hint
// search finds; the strong one plays for the goal (game/strong_bot.h). On a
// loss they decline the continue. Used by the level tool and for checking levels.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Engine;
}

/// Which bot plays: the hint search's first move, or the look-ahead that plays for the goal.
enum class BotKind { Weak, Strong };

/// "weak" or "strong"; false for any other name.
bool ParseBotKind(const std::string& name, BotKind& kind);

struct BotResult {
  bool finished = false;  // the level ended (won or lost) before the time ran out
  bool won = false;
  int score = 0;
  int stars = 0;
  int limit = 0;          // moves or seconds left
  int moves = 0;          // moves made
  double gameSeconds = 0; // game time from the first playable frame until the level was decided: won, or its
                          // limit used up (the continue offer is declined at once, or through its window)
  uint64_t hash = 0;      // of the final board, score, stars, limit and moves: equal plays give equal hashes
  // The strong bot: swaps tried on copies, the copies' frames and CPU seconds, and the CPU seconds
  // the real game spent making and ending them.
  int lookAheads = 0;
  uint64_t lookAheadFrames = 0;
  double lookAheadCpu = 0;
  double lookAheadPlayCpu = 0;  // of the copies' CPU, what playing the swaps out took
  double forkCpu = 0;
};

struct ScriptedMove;
/// The swap the hint search proposes on the board as it stands, as cells; false when it finds none.
bool HintedMove(ScriptedMove& move);

/// Plays the level already being prepared in `e` (through the level-testing shortcut) to its end.
/// `onSettled`, when given, is called each time the board has settled, before the next move.
BotResult PlayWithBot(engine::Engine& e, double maxGameSeconds = 3600, const std::function<void()>& onSettled = {},
                      BotKind kind = BotKind::Weak);

/// Plays `level` as a player starts it: from the map, where the game scene in `e` is
/// (or is about to be), the level is chosen, Play on "MenuPlay" spends a life and starts
/// it, and a loss is ended by GiveUp on the continue offer "PreFailed". False in
/// `finished` when a window did not come up.
BotResult PlayLevelWithBot(engine::Engine& e, int level, double maxGameSeconds = 3600, BotKind kind = BotKind::Weak);

/// {"level":N,"seed":S,"result":"win"|"lose"|"unfinished","Score":…,"stars":…,"Limit":…,"moves":…,"gameSeconds":…,"hash":"…"}
std::string BotResultJson(int level, unsigned long long seed, const BotResult& r);
