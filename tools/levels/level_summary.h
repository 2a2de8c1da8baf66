#pragma once
// What a designer reads about each level after the bot has played it: the
// goal, the limit, the win rate, the moves (or seconds) left and the stars.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "play_pool.h"

/// A level's goal and limit as the game loads them from its file.
struct LevelFacts {
  int level = 0;
  bool loaded = false;
  std::string error;  // why it did not load
  int goal = 0;       // 0 score, 1 collect, 2 ingredients, 3 blocks
  int limitKind = 0;  // 0 moves, 1 seconds
  int limit = 0;
  int colours = 0;
  std::array<int, 3> stars{};
  std::array<int, 2> counts{};
  std::array<int, 2> kinds{};  // colour values or ingredient kinds of the goal slots
  int targetScore = 0;
  int blockLayers = 0;
  /// What the level shows a player: its goal kind, each kind of obstacle, the second
  /// ingredient, six colours ("goal: blocks", "wires", "double layers", …).
  std::set<std::string> elements;
};

/// Loads each level of the folder as the game does.
std::vector<LevelFacts> ReadLevelFacts(const std::string& dir, const std::vector<int>& levels);

struct LevelRow {
  LevelFacts facts;
  int plays = 0;
  int wins = 0;
  int unfinished = 0;
  int starlessWins = 0;  // won below the first star: the next level does not open
  double meanStars = 0;  // stars earned, over the won plays (0 without a win)
  double meanMoves = 0;  // moves made, over every play
  double meanLeft = 0;   // moves (or seconds) left when won, over the won plays
  double cpuSeconds = 0; // the plays' CPU, the strong bot's copies included
  // The strong bot's look-aheads over all plays: swaps tried, the copies' frames and CPU, and the
  // CPU spent making and ending the copies.
  long lookAheads = 0;
  uint64_t lookAheadFrames = 0;
  double lookAheadCpu = 0, lookAheadPlayCpu = 0, forkCpu = 0;
  std::vector<int> winningScores;  // the scores of the won plays, lowest first
};

/// The 95 % (Wilson) interval of a win rate of `wins` in `plays`, as fractions.
struct RateInterval {
  double low = 0, high = 0;
};
RateInterval WinInterval(int wins, int plays);

/// Plays every level of the folder `plays` times (seeds firstSeed…firstSeed+plays-1) with `bot`
/// on `jobs` worker processes. A level that does not load gets a row without plays.
/// Empty, with `error` set, when the folder has no level files.
/// Only the levels firstLevel…lastLevel of the folder are played (and given rows).
std::vector<LevelRow> PlayFolder(const std::string& dir, int plays, int jobs, std::string& error,
                                 BotKind bot = BotKind::Weak, uint64_t firstSeed = 1, int firstLevel = 1,
                                 int lastLevel = 1 << 30);

/// One row from a level's plays.
LevelRow Summarise(const LevelFacts& facts, const std::vector<PlayOutcome>& plays);

/// "score 2000", "collect 20 of colour 2", "ingredients 2+1", "blocks 24", …
std::string GoalText(const LevelFacts& f);
/// "25 moves" or "90 s".
std::string LimitText(const LevelFacts& f);

/// The table for a terminal, one line per level under a header.
std::string TextTable(const std::vector<LevelRow>& rows);
/// The same as a Markdown table.
std::string MarkdownTable(const std::vector<LevelRow>& rows);
/// Where the plays' CPU went (one line, for the strong bot's look-aheads), or empty without plays.
std::string CostLine(const std::vector<LevelRow>& rows);
/// One JSON line of a row (for scripts and tests).
std::string JsonLine(const LevelRow& row);
