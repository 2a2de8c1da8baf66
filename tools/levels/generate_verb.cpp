// plumtuck-levels generate DIR: the map's levels, made from its seed and tuned
// by the bot.
//
// Each level is planned (level_plan), built (compose) and tuned by bot plays
// (level_tuning), all levels' plays of a round spread over the worker
// processes. Then the map is checked: every level played with seeds 1…10, as
// `play --plays 10` plays it, and the map's rules (map_rules) judged; a level
// that breaks one is made easier or harder, measured again for its stars and
// checked again. Every play starts from a fresh engine with a fixed seed, so
// the same seed makes the same files, whatever the number of jobs.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "level_folder.h"
#include "level_summary.h"
#include "level_tuning.h"
#include "map_regions.h"
#include "map_rules.h"
#include "play_pool.h"
#include "verbs.h"

namespace {

constexpr int kCheckPlays = 10;
constexpr int kMaxCheckRounds = 12;

struct Level {
  LevelTuning tuning;
  std::vector<PlayOutcome> checked;  // seeds 1…kCheckPlays of the final file
  bool needsCheck = true;
};

int Wins(const std::vector<PlayOutcome>& plays) {
  int w = 0;
  for (const PlayOutcome& p : plays) w += p.won;
  return w;
}

std::set<std::string> BoardsBut(const std::vector<Level>& all, size_t except) {
  std::set<std::string> taken;
  for (size_t i = 0; i < all.size(); ++i)
    if (i != except) taken.insert(BoardText(all[i].tuning.design));
  return taken;
}

/// Plays one round's tasks, saying what it plays and how long it took.
std::vector<PlayOutcome> PlayRound(const char* what, int round, size_t levels, const std::vector<PlayTask>& tasks,
                                   int jobs, int& plays) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<PlayOutcome> out = PlayAll(tasks, jobs);
  plays += static_cast<int>(out.size());
  double cpu = 0;
  for (const PlayOutcome& p : out) cpu += p.cpuSeconds;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "%s, round %d: %zu levels, %zu plays in %.1f s (%.2f s a play)\n", what, round, levels,
               tasks.size(), wall, out.empty() ? 0.0 : cpu / static_cast<double>(out.size()));
  return out;
}

/// Tunes every level that is not done. False when a play did not run.
bool Tune(std::vector<Level>& all, int jobs, int& plays) {
  for (int round = 1;; ++round) {
    std::vector<PlayTask> tasks;
    std::vector<std::pair<size_t, size_t>> groups;  // (level index, first task)
    for (size_t i = 0; i < all.size(); ++i) {
      std::vector<PlayTask> mine = all[i].tuning.Tasks();
      if (mine.empty()) continue;
      groups.push_back({i, tasks.size()});
      tasks.insert(tasks.end(), mine.begin(), mine.end());
    }
    if (tasks.empty()) return true;
    const std::vector<PlayOutcome> out = PlayRound("tuning", round, groups.size(), tasks, jobs, plays);
    for (size_t g = 0; g < groups.size(); ++g) {
      const size_t from = groups[g].second, to = g + 1 < groups.size() ? groups[g + 1].second : out.size();
      const std::vector<PlayOutcome> mine(out.begin() + static_cast<long>(from), out.begin() + static_cast<long>(to));
      for (const PlayOutcome& p : mine)
        if (!p.ok) {
          std::fprintf(stderr, "a play of level %d did not run\n", tasks[from].level);
          return false;
        }
      all[groups[g].first].tuning.Take(mine, BoardsBut(all, groups[g].first));
      all[groups[g].first].needsCheck = true;
    }
  }
}

/// Changes the levels that break a rule; returns how many it changed.
int Fix(std::vector<Level>& all, const std::vector<RuleBreak>& breaks, std::map<int, int>& wins) {
  std::map<int, size_t> index;
  for (size_t i = 0; i < all.size(); ++i) index[all[i].tuning.plan.level] = i;
  std::set<int> changed;
  auto change = [&](int level, bool easier, int steps) {
    if (!index.count(level) || !changed.insert(level).second) return;
    const size_t i = index[level];
    all[i].tuning.Nudge(easier, steps, BoardsBut(all, i));
  };
  for (const RuleBreak& b : breaks) {
    std::fprintf(stderr, "  %s\n", b.text.c_str());
    switch (b.kind) {
      case RuleBreak::NeverWon: change(b.level, true, 2); break;
      case RuleBreak::NotEasierAfter: change(b.level, true, 1); break;
      case RuleBreak::NotHard:
        if (wins[b.level] >= 2) {
          change(b.level, false, 1);
        } else {  // too few wins to take one away: the four before it get easier
          for (int n = b.level - 4; n < b.level; ++n) change(n, true, 1);
        }
        break;
      case RuleBreak::GroupEasier: {
        // The group's levels won most often, other than the hard ones and those after them.
        int sum = 0;
        for (int n = b.level; n < b.level + kLevelsPerRegion; ++n) sum += wins[n];
        for (int n = b.level; n < b.level + kLevelsPerRegion; ++n)
          if (!IsHardLevel(n) && !IsHardLevel(n - 1) && wins[n] * kLevelsPerRegion > sum) change(n, false, 1);
        break;
      }
    }
  }
  return static_cast<int>(changed.size());
}

/// Tunes the map, then checks it and fixes what breaks its rules. Returns the rules still broken.
std::vector<RuleBreak> Make(std::vector<Level>& all, int jobs, int& plays) {
  std::vector<RuleBreak> breaks;
  for (int round = 1; round <= kMaxCheckRounds; ++round) {
    if (!Tune(all, jobs, plays)) return {{RuleBreak::NeverWon, 0, "a play did not run"}};
    std::vector<PlayTask> tasks;
    std::vector<size_t> checked;
    for (size_t i = 0; i < all.size(); ++i) {
      if (!all[i].needsCheck) continue;
      checked.push_back(i);
      const std::string text = all[i].tuning.FinalText();
      for (int s = 1; s <= kCheckPlays; ++s) tasks.push_back({all[i].tuning.plan.level, text, static_cast<uint64_t>(s)});
    }
    const std::vector<PlayOutcome> out = PlayRound("checking", round, checked.size(), tasks, jobs, plays);
    for (size_t k = 0; k < checked.size(); ++k) {
      all[checked[k]].checked.assign(out.begin() + static_cast<long>(k * kCheckPlays),
                                     out.begin() + static_cast<long>((k + 1) * kCheckPlays));
      all[checked[k]].needsCheck = false;
    }
    std::map<int, int> wins;
    for (const Level& l : all) wins[l.tuning.plan.level] = Wins(l.checked);
    breaks = MapRuleBreaks(wins, kCheckPlays);
    if (round == kMaxCheckRounds) break;
    // A win without a star opens no next level: the first star comes down to it.
    int starless = 0;
    for (Level& l : all)
      for (const PlayOutcome& p : l.checked)
        if (p.won && p.stars == 0 && l.tuning.LowerFirstStar(p.score)) {
          l.needsCheck = true;
          ++starless;
        }
    if (starless) std::fprintf(stderr, "  %d first stars ask for less: wins missed them\n", starless);
    const int fixed = breaks.empty() ? 0 : Fix(all, breaks, wins);
    if (starless == 0 && fixed == 0) break;
  }
  return breaks;
}

}  // namespace

int GenerateVerb(const std::string& dir, const GenerateOptions& options) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << "cannot make the folder " << dir << ": " << ec.message() << "\n";
    return 1;
  }
  std::vector<Level> all;
  std::set<std::string> taken;
  for (int level = options.first; level <= options.last; ++level) {
    Level l;
    l.tuning.plan = PlanLevel(level, options.seed);
    l.tuning.seed = options.seed;
    if (!l.tuning.Compose(taken)) {
      std::cerr << "level " << level << ": no playable board for its plan\n";
      return 1;
    }
    taken.insert(BoardText(l.tuning.design));
    all.push_back(l);
  }
  int plays = 0;
  const auto start = std::chrono::steady_clock::now();
  const std::vector<RuleBreak> breaks = Make(all, options.jobs, plays);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::vector<int> levels;
  for (const Level& l : all) {
    levels.push_back(l.tuning.plan.level);
    if (!WriteText(dir + "/" + std::to_string(l.tuning.plan.level) + ".txt", l.tuning.FinalText())) {
      std::cerr << "cannot write the level files into " << dir << "\n";
      return 1;
    }
  }
  const std::vector<LevelFacts> facts = ReadLevelFacts(dir, levels);
  std::vector<LevelRow> rows;
  int failed = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (!facts[i].loaded) {
      std::cerr << facts[i].level << ".txt: " << facts[i].error << "\n";
      ++failed;
    }
    rows.push_back(Summarise(facts[i], all[i].checked));
  }
  std::cout << TextTable(rows);
  std::printf("%zu levels written to %s from seed %llu after %d plays in %.0f s\n", all.size(), dir.c_str(),
              static_cast<unsigned long long>(options.seed), plays, seconds);
  for (const RuleBreak& b : breaks) std::cout << "still broken: " << b.text << "\n";
  std::cout.flush();
  return failed == 0 && breaks.empty() ? 0 : 1;
}
