#pragma once
// Bot plays of many levels at once, spread over worker processes. The game's
// engine is one per process, so the workers are processes, not threads; each
// play starts from a fresh engine, so a result depends only on the level's
// text and the seed, never on which worker played it or what it played before.
#include <cstdint>
#include <string>
#include <vector>

#include "game/bot.h"

struct PlayTask {
  int level = 0;      // the number the game loads the text under
  std::string text;   // the level file
  uint64_t seed = 0;  // the game's random seed
  bool checkSettled = false;  // check the board's rules each time it settles (the soak)
  BotKind bot = BotKind::Weak;
};

struct PlayOutcome {
  bool ok = false;        // the play ran (a worker that died leaves this false)
  bool finished = false;  // the level ended, won or lost
  bool won = false;
  int score = 0;
  int stars = 0;
  int limit = 0;  // moves or seconds left at the end
  int moves = 0;  // moves made
  double gameSeconds = 0;
  double cpuSeconds = 0;  // what the play cost the worker, with the strong bot's copies
  // The strong bot: swaps tried on copies, their frames and CPU seconds, and the worker's own CPU
  // seconds spent making and ending them.
  int lookAheads = 0;
  uint64_t lookAheadFrames = 0;
  double lookAheadCpu = 0;
  double lookAheadPlayCpu = 0;
  double forkCpu = 0;
  uint64_t hash = 0;      // of the final board and figures, as --bot prints it
  // With checkSettled: the settled boards checked, those that broke a rule, and the first fault.
  int settlesChecked = 0;
  int breaks = 0;
  char firstBreak[200] = {};
};

/// The number of processors, the default number of jobs.
int DefaultJobs();

/// Plays every task with the bot on `jobs` worker processes and returns the
/// outcomes in the order of the tasks. While playing, a progress line goes to
/// stderr when it is a terminal.
std::vector<PlayOutcome> PlayAll(const std::vector<PlayTask>& tasks, int jobs);
