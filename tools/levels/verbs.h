#pragma once
// The verbs of plumtuck-levels. Each returns the process exit status:
// 0 when every file loaded, 1 when one failed.
#include <cstdint>
#include <string>
#include <vector>

#include "game/bot.h"

/// Loads each file in turn into one controller, as game preparation would, and
/// prints one JSON line per file, so a designer sees exactly what the game reads.
int ShowVerb(const std::vector<std::string>& files);

struct CheckOptions {
  bool map = false;  // also play the levels with both bots and judge the map's rules
  int first = 1, last = 1 << 30;  // the levels played (a sample of the map)
  int plays = 100, strongPlays = 30;
  int jobs = 0;
};

/// Loads every N.txt of a levels folder in numeric order and reports each failure; with `map`,
/// plays them with both bots on the checks' seeds and reports each rule of the map broken.
int CheckVerb(const std::string& dir, const CheckOptions& options = {});

struct PlayOptions {
  int plays = 5;       // seeds 1…plays
  BotKind bot = BotKind::Weak;
  int jobs = 0;        // worker processes; 0: one per processor
  bool json = false;   // one JSON line per level instead of the table
};

/// Plays every level of a folder `plays` times with the bot and prints, per
/// level, the goal, the limit, the win rate, the moves left and the stars.
int PlayVerb(const std::string& dir, const PlayOptions& options);

struct CurveOptions {
  int plays = 100;       // the weak bot's plays of each level
  int strongPlays = 30;  // the strong bot's
  int jobs = 0;
  std::string out;    // the PNG to draw
  std::string table;  // a Markdown file whose table section is rewritten, or empty
};

/// Plays every level of a folder with both bots on the checks' seeds, judges the map's rules,
/// and draws both win rates, their intervals and the strong bot's mean stars along the map.
int CurveVerb(const std::string& dir, const CurveOptions& options);

struct GenerateOptions {
  uint64_t seed = 0;  // the map's seed
  int first = 1;      // the levels to make
  int last = 200;
  int jobs = 0;
};

/// The map's seed of the shipped levels.
constexpr uint64_t kShippedSeed = 1981;

/// Makes the levels first…last into a folder, tuned by bot plays.
int GenerateVerb(const std::string& dir, const GenerateOptions& options);

struct SoakOptions {
  double minutes = 10;  // rounds start until this much time has passed (at least one round)
  int jobs = 0;
  uint64_t seed = 1;    // the first round's first seed; each play takes the next
  int replayEvery = 20; // one play in this many is played again and compared
};

/// Plays every level of a folder with the bot, round after round at new seeds, checking the
/// board's rules after every settled move and replaying a sample; prints the tally.
int SoakVerb(const std::string& dir, const SoakOptions& options);
