#pragma once
// A bot that plays a level to its end: each time the board is still it makes
// the move the hint search finds, as a pointer drag like a player's. On a loss
// it declines the continue. Used by the level tool and for checking levels.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Engine;
}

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
};

struct ScriptedMove;
/// The swap the hint search proposes on the board as it stands, as cells; false when it finds none.
bool HintedMove(ScriptedMove& move);

/// Plays the level already being prepared in `e` (through the level-testing shortcut) to its end.
/// `onSettled`, when given, is called each time the board has settled, before the next move.
BotResult PlayWithBot(engine::Engine& e, double maxGameSeconds = 3600, const std::function<void()>& onSettled = {});

/// Plays `level` as a player starts it: from the map, where the game scene in `e` is
/// (or is about to be), the level is chosen, Play on "MenuPlay" spends a life and starts
/// it, and a loss is ended by GiveUp on the continue offer "PreFailed". False in
/// `finished` when a window did not come up.
BotResult PlayLevelWithBot(engine::Engine& e, int level, double maxGameSeconds = 3600);

/// {"level":N,"seed":S,"result":"win"|"lose"|"unfinished","Score":…,"stars":…,"Limit":…,"moves":…,"gameSeconds":…,"hash":"…"}
std::string BotResultJson(int level, unsigned long long seed, const BotResult& r);
