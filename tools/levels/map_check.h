#pragma once
// The full check of a map: both bots play every level on seeds the generator
// never tunes with, and the map's rules are judged on what they win:
//  - every level is won by the strong bot in at least 30 % of its plays, and by
//    the weak bot at least once;
//  - levels 1–10 are won by the weak bot in at least 90 % of its plays;
//  - the win rate (the strong bot's) falls along the map: each group of 20 is won
//    no more often than the group before it (5 points allowed for luck), and the
//    level after each hard fifth is won more often than the hard one;
//  - no three levels in a row are all hard (won by the strong bot less than half the time);
//  - a new element (a goal kind, an obstacle, the second ingredient, six colours)
//    first appears on a level that is not hard (a planned hard fifth, or one measured hard).
#include <cstdint>
#include <string>
#include <vector>

#include "level_summary.h"

/// The checks' seeds: apart from the generator's tuning seeds and from each other.
constexpr uint64_t kCheckWeakFirstSeed = 20001;
constexpr uint64_t kCheckStrongFirstSeed = 30001;
constexpr int kCheckWeakPlays = 100;
constexpr int kCheckStrongPlays = 30;

/// A level is hard for the rules when the strong bot wins it less than this share of plays.
constexpr double kHardBelow = 0.5;

struct CheckedLevel {
  LevelRow weak;    // the weak bot's plays of the level
  LevelRow strong;  // the strong bot's
};

/// Both bots' plays of the levels first…last of a folder on the checks' seeds; empty, with `error`
/// set, when the folder has none of them.
std::vector<CheckedLevel> PlayMap(const std::string& dir, int first, int last, int weakPlays, int strongPlays, int jobs,
                              std::string& error);

/// The rules the map breaks, one line each, in the order of the levels.
std::vector<std::string> FullMapBreaks(const std::vector<CheckedLevel>& levels);

/// The mean win rates of each group of 20 levels, for both bots with their intervals, as a
/// Markdown table (groups not wholly present are left out).
std::string GroupTable(const std::vector<CheckedLevel>& levels);

/// Per level: the goal, the limit, both bots' win rates with their intervals, the stars.
std::string LevelTable(const std::vector<CheckedLevel>& levels);
