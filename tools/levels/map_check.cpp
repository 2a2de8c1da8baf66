/*
 * Plays a range of levels with both bots and turns the results into a list of broken rules and two
 * Markdown tables. PlayMap pairs the weak and the strong bot's rows into CheckedLevel values; the
 * other public functions only read those, so one set of plays can feed them all. A level is
 * identified by the number in its strong row's facts. A group's rate is its summed wins over its
 * summed plays, so a level with more plays weighs more.
 */
#include "map_check.h"

#include <cstdio>
#include <map>
#include <set>

#include "level_plan.h"
#include "map_regions.h"

namespace {

// The cast matters: 13 wins in 30 must give 0.43, not an integer 0. A level without plays rates 0,
// so the 30% and 90% rules test the plays before they use the rate.
double Rate(const LevelRow& r) { return r.plays ? static_cast<double>(r.wins) / r.plays : 0.0; }

std::string Pct(double share) {
  char buf[16];
  // Rounded for display only; the rules compare the unrounded shares.
  std::snprintf(buf, sizeof buf, "%.0f%%", 100 * share);
  return buf;
}

// "43% (26–61%)": the rate and its 95 % interval.
std::string WithInterval(int wins, int plays) {
  if (plays == 0) return "-";
  const RateInterval i = WinInterval(wins, plays);
  return Pct(static_cast<double>(wins) / plays) + " (" + Pct(i.low) + "–" + Pct(i.high) + ")";
}

std::string Level(int n) { return "level " + std::to_string(n); }

}  // namespace

std::vector<CheckedLevel> PlayMap(const std::string& dir, int first, int last, int weakPlays, int strongPlays, int jobs,
                              std::string& error) {
  const std::vector<LevelRow> weak =
      PlayFolder(dir, weakPlays, jobs, error, BotKind::Weak, kCheckWeakFirstSeed, first, last);
  // With no weak rows the strong bot is not played at all, and `error` stays as the first call
  // left it.
  if (weak.empty()) return {};
  const std::vector<LevelRow> strong =
      PlayFolder(dir, strongPlays, jobs, error, BotKind::Strong, kCheckStrongFirstSeed, first, last);
  std::vector<CheckedLevel> out;
  // Rows are paired by position, which relies on both calls returning the same levels in the same
  // order; surplus rows of the longer list are dropped.
  for (size_t i = 0; i < weak.size() && i < strong.size(); ++i) out.push_back({weak[i], strong[i]});
  return out;
}

std::vector<std::string> FullMapBreaks(const std::vector<CheckedLevel>& levels) {
  std::vector<std::string> out;
  // Sorted by level number, so the breaks come out in level order whatever the order of the input.
  // The pointers lead into `levels`, and a repeated number keeps its last entry.
  std::map<int, const CheckedLevel*> at;
  for (const CheckedLevel& l : levels) at[l.strong.facts.level] = &l;
  // An absent level is not hard, so a gap in the numbers ends a run of hard levels.
  auto hard = [&](int n) { return at.count(n) && Rate(at.at(n)->strong) < kHardBelow; };
  std::set<std::string> seen;
  for (const auto& [n, l] : at) {
    const LevelRow& w = l->weak;
    const LevelRow& s = l->strong;
    if (s.plays && Rate(s) < 0.3)
      out.push_back(Level(n) + " is won by the strong bot in " + WithInterval(s.wins, s.plays) +
                    " of its plays, less than 30%");
    if (w.plays && w.wins == 0) out.push_back(Level(n) + " is never won by the weak bot in " + std::to_string(w.plays) + " plays");
    if (n <= 10 && w.plays && Rate(w) < 0.9)
      out.push_back(Level(n) + " is won by the weak bot in " + WithInterval(w.wins, w.plays) + ", less than 90%");
    // Reported at the third level of a run, and again for each further one: hard levels 4 to 7
    // give "4-6" and "5-7".
    if (hard(n) && hard(n - 1) && hard(n - 2))
      out.push_back("levels " + std::to_string(n - 2) + "-" + std::to_string(n) + " are all hard (the strong bot wins each less than half the time)");
    // Equal rates break the rule too.
    if (IsHardLevel(n) && at.count(n + 1) && Rate(at.at(n + 1)->strong) <= Rate(s))
      out.push_back(Level(n + 1) + " after hard " + Level(n) + " is won by the strong bot " + Pct(Rate(at.at(n + 1)->strong)) +
                    " of the time, not more than its " + Pct(Rate(s)));
    // Elements are judged from the start of the map only: a part of it cannot say what is new.
    if (at.begin()->first == 1) {
      for (const std::string& e : s.facts.elements) {
        // The insert fails for an element met on an earlier level, so each is judged only where it
        // first appears.
        if (!seen.insert(e).second) continue;
        if (IsHardLevel(n) || hard(n))
          out.push_back(Level(n) + " is hard and is the first with " + e);
      }
    }
  }
  std::map<int, double> groups;
  for (int g = 0; g < static_cast<int>(kMapRegions.size()); ++g) {
    int wins = 0, plays = 0, present = 0;
    for (int n = g * kLevelsPerRegion + 1; n <= (g + 1) * kLevelsPerRegion; ++n)
      if (at.count(n)) wins += at.at(n)->strong.wins, plays += at.at(n)->strong.plays, ++present;
    // A group with missing levels gets no rate, so it is neither judged nor used as the measure
    // for the next one.
    if (present == kLevelsPerRegion && plays > 0) groups[g] = static_cast<double>(wins) / plays;
  }
  // Only direct neighbours are compared: after a group at 50%, one at 54% passes and one at 56% is
  // reported.
  for (const auto& [g, rate] : groups)
    if (groups.count(g - 1) && rate > groups.at(g - 1) + 0.05)
      out.push_back("levels " + std::to_string(g * kLevelsPerRegion + 1) + "-" + std::to_string((g + 1) * kLevelsPerRegion) +
                    " are won by the strong bot " + Pct(rate) + " of the time, more than the " + Pct(groups.at(g - 1)) +
                    " of the group before and 5 points");
  return out;
}

std::string GroupTable(const std::vector<CheckedLevel>& levels) {
  std::map<int, std::array<int, 4>> g;  // region → weak wins, weak plays, strong wins, strong plays
  std::map<int, int> present;
  for (const CheckedLevel& l : levels) {
    const int r = RegionOf(l.strong.facts.level);
    // The map creates a region's four sums as zeros on first use.
    g[r][0] += l.weak.wins, g[r][1] += l.weak.plays, g[r][2] += l.strong.wins, g[r][3] += l.strong.plays;
    ++present[r];
  }
  std::string out = "| levels | region | weak bot | strong bot |\n|---|---|---:|---:|\n";
  for (const auto& [r, v] : g) {
    if (present[r] != kLevelsPerRegion) continue;
    out += "| " + std::to_string(r * kLevelsPerRegion + 1) + "–" + std::to_string((r + 1) * kLevelsPerRegion) + " | " +
           kMapRegions[static_cast<size_t>(r)].name + " | " + WithInterval(v[0], v[1]) + " | " + WithInterval(v[2], v[3]) +
           " |\n";
  }
  return out;
}

std::string LevelTable(const std::vector<CheckedLevel>& levels) {
  std::string out =
      "| level | goal | limit | stars at | weak bot won | strong bot won | strong: stars |\n"
      "|---:|---|---|---|---:|---:|---:|\n";
  for (const CheckedLevel& l : levels) {
    const LevelFacts& f = l.strong.facts;
    char stars[64];
    std::snprintf(stars, sizeof stars, "%d / %d / %d", f.stars[0], f.stars[1], f.stars[2]);
    char mean[16];
    std::snprintf(mean, sizeof mean, "%.2f", l.strong.meanStars);
    out += "| " + std::to_string(f.level) + " | " + GoalText(f) + " | " + LimitText(f) + " | " + stars + " | " +
           WithInterval(l.weak.wins, l.weak.plays) + " | " + WithInterval(l.strong.wins, l.strong.plays) + " | " + mean +
           " |\n";
  }
  return out;
}
