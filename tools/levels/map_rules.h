#pragma once
// The rules the shipped map's difficulty keeps, judged on the bot's wins with
// seeds 1…10 of each level (what `play --plays 10` shows):
//  - every level is won at least once;
//  - every fifth level is a hard one: won less often than the four before it
//    on average, and the level after it is won more often than it;
//  - each group of 20 is, on average, won no more often than the group before
//    it (with a tolerance of 5 points for the bot's luck).
#include <map>
#include <string>
#include <vector>

struct RuleBreak {
  enum Kind { NeverWon, NotHard, NotEasierAfter, GroupEasier } kind;
  int level;  // the level to change: the one never won, the hard one, the one after it, a group's first
  std::string text;
};

/// The rules broken by a map whose level n was won `wins[n]` times in `plays`
/// plays. Only levels present are judged (a part of the map is judged on its own).
std::vector<RuleBreak> MapRuleBreaks(const std::map<int, int>& wins, int plays);
