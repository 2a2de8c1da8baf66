/*
 * Judges a map's difficulty from the bot's wins per level and returns each broken rule with the
 * level to change and a sentence for the reader. One pass over the levels finds those never won
 * and compares each hard level with its neighbours; a second compares the mean win rates of whole
 * groups. A comparison is skipped when a level or group it needs is absent.
 */
#include "map_rules.h"

#include "level_plan.h"
#include "map_regions.h"

std::vector<RuleBreak> MapRuleBreaks(const std::map<int, int>& wins, int plays) {
  std::vector<RuleBreak> out;
  auto has = [&](int n) { return wins.count(n) > 0; };
  const std::string of = " of " + std::to_string(plays);
  for (const auto& [n, w] : wins) {
    if (w == 0) out.push_back({RuleBreak::NeverWon, n, "level " + std::to_string(n) + " is never won"});
    if (!IsHardLevel(n)) continue;
    if (has(n - 1) && has(n - 2) && has(n - 3) && has(n - 4)) {
      const int before = wins.at(n - 1) + wins.at(n - 2) + wins.at(n - 3) + wins.at(n - 4);
      // Compares with the mean of the four without dividing. With 30 wins before it (mean 7.5), 7
      // wins pass, as 28 is below 30, and 8 are reported, as 32 is not.
      if (4 * w >= before)
        out.push_back({RuleBreak::NotHard, n,
                       "hard level " + std::to_string(n) + " is won " + std::to_string(w) + of +
                           " times, not less than the four before it (" + std::to_string(before) + " in all)"});
    }
    if (has(n + 1) && wins.at(n + 1) <= w)
      out.push_back({RuleBreak::NotEasierAfter, n + 1,
                     "level " + std::to_string(n + 1) + " after hard level " + std::to_string(n) + " is won " +
                         std::to_string(wins.at(n + 1)) + of + " times, not more than " + std::to_string(w)});
  }
  // Whole groups of 20 only: their mean win rates in percent.
  std::map<int, double> groups;
  for (int g = 0; g * kLevelsPerRegion < 100000; ++g) {
    const int first = g * kLevelsPerRegion + 1;
    // No level at or after this group's first is left, so the search ends here; a gap between
    // groups does not end it.
    if (wins.lower_bound(first) == wins.end()) break;
    int sum = 0, present = 0;
    for (int n = first; n < first + kLevelsPerRegion; ++n)
      if (has(n)) sum += wins.at(n), ++present;
    if (present == kLevelsPerRegion) groups[g] = 100.0 * sum / (kLevelsPerRegion * plays);
  }
  for (const auto& [g, mean] : groups) {
    // A group that is not whole has no entry, so the one after it is not judged. After a group at
    // 70%, 75% still passes.
    if (!groups.count(g - 1) || mean <= groups.at(g - 1) + 5.0) continue;
    out.push_back({RuleBreak::GroupEasier, g * kLevelsPerRegion + 1,
                   "levels " + std::to_string(g * kLevelsPerRegion + 1) + "-" + std::to_string((g + 1) * kLevelsPerRegion) +
                       " are won " + std::to_string(static_cast<int>(mean)) + "% of the time, more than the " +
                       std::to_string(static_cast<int>(groups.at(g - 1))) + "% of the group before and 5 points"});
  }
  return out;
}
