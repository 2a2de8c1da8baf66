#pragma once
// The strong bot's choice of move: it plays for the level's goal. Each legal
// swap is tried on a copy of the running game (a forked process, so the copy
// runs the game's own rules), the resolution runs out there, and the board it
// leaves is scored by how near the goal is. The copy draws its refills from a
// random stream of the bot's own, so it never sees what the real game will drop.
#include <cstdint>

#include "platform/random.h"

namespace engine {
class Engine;
}
class LevelManager;
struct ScriptedMove;

/// Where the strong bot's time goes, summed over a level's moves.
struct StrongBotCost {
  int choices = 0;         // moves chosen
  int lookAheads = 0;      // swaps tried on a copy
  uint64_t copyFrames = 0; // frames the copies ran
  double copyCpu = 0;      // CPU seconds the copies took (their own, not the real game's)
  double copyPlayCpu = 0;  // of which playing the swap out and scoring it
  double forkCpu = 0;      // CPU seconds the real game spent making and ending the copies
};

class StrongBot {
 public:
  /// The bot's own stream starts from `seed` (the game's seed, so a play replays).
  explicit StrongBot(uint64_t seed);

  /// The swap whose look-ahead scores best on the board as it stands; false when no swap is legal.
  bool ChooseMove(engine::Engine& e, ScriptedMove& move);

  const StrongBotCost& cost() const { return cost_; }

 private:
  engine::Random stream_;
  StrongBotCost cost_;
};

/// How near the level in `lm` stands to its goal, higher being nearer: the colours still to collect,
/// the block layers left, how far the ingredients are from the exits, the score still missing for the
/// next star, the moves or seconds left and the special pieces on the board. A won level scores above
/// every one still in play, and a lost one below.
double GoalValue(const LevelManager& lm);
