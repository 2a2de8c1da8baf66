/*
 * Turns a folder of level files and the bot's plays of them into one row per level, and prints
 * those rows as text, Markdown or JSON. PlayFolder loads the levels' facts, queues the plays of
 * all levels as one flat list, and deals the outcomes back to their levels by position before
 * Summarise folds each group into a row. The printing functions work from finished rows and share
 * GoalText and LimitText, so a goal or limit reads the same in each format. A level that fails to
 * load keeps its place as a row without plays.
 */
#include "level_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/cell_kinds.h"
#include "platform/json.h"
#include "level_folder.h"
#include "level_session.h"

// One session serves all the levels, so each level's values are copied out before the next load.
// Mapping `dir` as "Levels" is what lets the controller find a file from its number alone. The
// result has one entry per requested level, in the same order, failed ones included.
std::vector<LevelFacts> ReadLevelFacts(const std::string& dir, const std::vector<int>& levels) {
  LevelSession session;
  session.engine().resources.MapFolder("Levels", dir);
  LevelManager& lm = session.controller();
  std::vector<LevelFacts> out;
  for (int level : levels) {
    LevelFacts f;
    f.level = level;
    // The controller still holds the previous level here, so its goal slots are reset before the
    // next load.
    lm.ResetGoalSlots();
    f.loaded = lm.LoadDataFromLocal(level);
    // A failed load keeps the defaults of the other fields: goal 0 would read as a score level, so
    // `loaded` must be tested first, as GoalText does.
    if (!f.loaded) {
      f.error = "line " + std::to_string(lm.lastLoadError.line) + ": " + lm.lastLoadError.reason;
      out.push_back(f);
      continue;
    }
    f.goal = static_cast<int>(lm.target);
    f.limitKind = static_cast<int>(lm.limitType);
    f.limit = lm.Limit;
    f.colours = lm.colorLimit;
    f.stars = {lm.star1, lm.star2, lm.star3};
    f.counts = lm.ingrCountTarget;
    // The two kind slots are read from different members according to the goal, so kinds[j] can
    // only be interpreted together with `goal`. The counts come from the same array either way.
    const bool ingredients = lm.target == Target::INGREDIENT;
    for (size_t j = 0; j < 2; ++j)
      f.kinds[j] = ingredients ? static_cast<int>(lm.ingrTarget[j]) : static_cast<int>(lm.collectItems[j]);
    f.targetScore = lm.targetScore;
    f.blockLayers = lm.CountBlockLayers();
    static constexpr const char* kGoals[4] = {"goal: score", "goal: collect", "goal: ingredients", "goal: blocks"};
    if (f.goal >= 0 && f.goal < 4) f.elements.insert(kGoals[f.goal]);
    if (ingredients && (f.kinds[0] == 2 || f.kinds[1] == 2)) f.elements.insert("the second ingredient");
    if (f.colours >= kPieceColours) f.elements.insert("six colours");
    // Block and obstacle of a cell are looked up separately, so one cell can add two names. The
    // set keeps one of each however many cells repeat it, and kinds without a summary name are
    // left out.
    for (const SquareBlocks& cell : lm.levelSquaresFile)
      for (const SquareTypes t : {cell.block, cell.obstacle})
        if (const char* name = KindOf(t).summaryName) f.elements.insert(name);
    out.push_back(f);
  }
  return out;
}

// Stars and what is left are averaged over the wins, moves over all plays: 16 plays with 4 wins
// divide the first two by 4 and the moves by 16. A mean with nothing to divide by stays 0.
LevelRow Summarise(const LevelFacts& facts, const std::vector<PlayOutcome>& plays) {
  LevelRow row;
  row.facts = facts;
  int stars = 0, moves = 0;  // stars over the won plays: a lost play opens nothing
  double left = 0;
  for (const PlayOutcome& p : plays) {
    ++row.plays;
    row.cpuSeconds += p.cpuSeconds;
    row.lookAheads += p.lookAheads;
    row.lookAheadFrames += p.lookAheadFrames;
    row.lookAheadCpu += p.lookAheadCpu;
    row.lookAheadPlayCpu += p.lookAheadPlayCpu;
    row.forkCpu += p.forkCpu;
    // A play that failed or never finished still counts in `plays`, so it lowers the win rate as a
    // loss does.
    row.unfinished += !p.ok || !p.finished;
    moves += p.moves;
    if (!p.won) continue;
    ++row.wins;
    stars += p.stars;
    row.winningScores.push_back(p.score);
    row.starlessWins += p.stars == 0;
    // The victory turns the moves left into special pieces and counts them down;
    // the seconds of a time level are left as they were.
    left += facts.limitKind == 0 ? facts.limit - p.moves : p.limit;
  }
  if (row.plays > 0) row.meanMoves = static_cast<double>(moves) / row.plays;
  if (row.wins > 0) {
    row.meanStars = static_cast<double>(stars) / row.wins;
    row.meanLeft = left / row.wins;
  }
  std::sort(row.winningScores.begin(), row.winningScores.end());
  return row;
}

// Unlike p plus or minus an error, this interval keeps a width at no wins or all wins. For example
// 8 wins in 10 give a centre of 0.717 and a half width of 0.227, so 0.49 to 0.94; 10 in 10 give
// 0.72 to 1. Without plays nothing is known, hence the full range.
RateInterval WinInterval(int wins, int plays) {
  if (plays <= 0) return {0, 1};
  constexpr double z = 1.96;
  const double n = plays, p = static_cast<double>(wins) / plays;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  // At no wins or all wins one end falls exactly on 0 or 1, and rounding could carry it just
  // outside.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::vector<LevelRow> PlayFolder(const std::string& dir, int plays, int jobs, std::string& error, BotKind bot,
                                 uint64_t firstSeed, int firstLevel, int lastLevel) {
  std::vector<int> levels;
  for (int n : LevelFiles(dir))
    if (n >= firstLevel && n <= lastLevel) levels.push_back(n);
  if (levels.empty()) {
    error = "no level files (N.txt) in " + dir;
    return {};
  }
  std::vector<LevelFacts> facts = ReadLevelFacts(dir, levels);
  std::vector<PlayTask> tasks;
  for (LevelFacts& f : facts) {
    if (!f.loaded) continue;
    // Each task carries the level's text itself, so the file is read again here. If that fails,
    // the level is marked as not loaded and gets an empty row.
    const auto text = ReadText(dir + "/" + std::to_string(f.level) + ".txt");
    if (!text) {
      f.loaded = false;
      f.error = "cannot read the file";
      continue;
    }
    // Each level is played with the same run of seeds: firstSeed 1 and 5 plays give seeds 1 to 5.
    for (int k = 0; k < plays; ++k) {
      PlayTask task{f.level, *text, firstSeed + static_cast<uint64_t>(k)};
      task.bot = bot;
      tasks.push_back(task);
    }
  }
  const std::vector<PlayOutcome> outcomes = PlayAll(tasks, jobs);
  std::vector<LevelRow> rows;
  // Tasks were queued in the order of `facts`, and outcomes are matched to them by index, so one
  // cursor is enough. With 5 plays and levels 1, 2 and 3, where 2 does not load, level 1 takes
  // outcomes 0 to 4, level 2 none and level 3 outcomes 5 to 9.
  size_t next = 0;
  for (const LevelFacts& f : facts) {
    std::vector<PlayOutcome> mine;
    while (next < tasks.size() && tasks[next].level == f.level && f.loaded) mine.push_back(outcomes[next++]);
    rows.push_back(Summarise(f, mine));
  }
  return rows;
}

std::string GoalText(const LevelFacts& f) {
  if (!f.loaded) return "(does not load)";
  // Either slot may be the only one in use: counts {0, 12} give "collect 12", and the colour is
  // then taken from the second slot too. With both in use the counts are joined, as in "20+15".
  auto slots = [&](const char* what) {
    std::string t = what;
    if (f.counts[1] > 0 && f.counts[0] > 0) return t + " " + std::to_string(f.counts[0]) + "+" + std::to_string(f.counts[1]);
    return t + " " + std::to_string(f.counts[0] > 0 ? f.counts[0] : f.counts[1]);
  };
  switch (f.goal) {
    case 0: return "score " + std::to_string(f.targetScore);
    case 1: {
      std::string t = slots("collect") + " of colour";
      if (f.counts[0] > 0 && f.counts[1] > 0) return t + "s " + std::to_string(f.kinds[0]) + ", " + std::to_string(f.kinds[1]);
      return t + " " + std::to_string(f.counts[0] > 0 ? f.kinds[0] : f.kinds[1]);
    }
    case 2: return slots("ingredients");
    case 3: return "blocks " + std::to_string(f.blockLayers);
    default: return "goal " + std::to_string(f.goal);
  }
}

std::string LimitText(const LevelFacts& f) {
  if (!f.loaded) return "";
  return std::to_string(f.limit) + (f.limitKind == 1 ? " s" : " moves");
}

namespace {

std::string Format(const char* fmt, double a) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, a);
  return buf;
}

// A dash means no plays, which keeps an unplayed level apart from one that was played and never
// won (0%).
std::string Percent(const LevelRow& r) {
  return r.plays ? Format("%.0f%%", 100.0 * r.wins / r.plays) : "-";
}

// meanLeft is 0 without a win, which would read as wins on the very last move, so a dash is shown.
std::string Left(const LevelRow& r) { return r.wins ? Format("%.1f", r.meanLeft) : "-"; }

// "2.38 (8)": the mean stars of the won plays and how many they were.
std::string Stars(const LevelRow& r) {
  return (r.wins ? Format("%.2f", r.meanStars) : std::string("-")) + " (" + std::to_string(r.wins) + ")";
}

}  // namespace

// The header and the rows repeat the same column widths, so a change to one format needs the same
// change in the other. Only one note fits on a row: unfinished plays take precedence over starless
// wins.
std::string TextTable(const std::vector<LevelRow>& rows) {
  std::string out;
  char line[256];
  std::snprintf(line, sizeof line, "%5s  %-32s  %-9s  %5s  %6s  %10s\n", "level", "goal", "limit", "wins", "left",
                "stars");
  out += line;
  for (const LevelRow& r : rows) {
    std::snprintf(line, sizeof line, "%5d  %-32s  %-9s  %5s  %6s  %10s%s\n", r.facts.level, GoalText(r.facts).c_str(),
                  LimitText(r.facts).c_str(), Percent(r).c_str(), Left(r).c_str(), Stars(r).c_str(),
                  r.unfinished ? "  (some plays did not finish)" : r.starlessWins ? "  (some wins without a star)" : "");
    out += line;
  }
  out += "left: moves (or seconds) left when won; stars: the mean of the won plays (their number in brackets)\n";
  return out;
}

std::string MarkdownTable(const std::vector<LevelRow>& rows) {
  std::string out =
      "| level | goal | limit | won | left when won | stars when won (wins) |\n|---:|---|---|---:|---:|---:|\n";
  for (const LevelRow& r : rows)
    out += "| " + std::to_string(r.facts.level) + " | " + GoalText(r.facts) + " | " + LimitText(r.facts) + " | " +
           Percent(r) + " | " + Left(r) + " | " + Stars(r) + " |\n";
  return out;
}

std::string CostLine(const std::vector<LevelRow>& rows) {
  int plays = 0, moves = 0;
  long lookAheads = 0;
  uint64_t frames = 0;
  double cpu = 0, copies = 0, playing = 0, forks = 0;
  for (const LevelRow& r : rows) {
    plays += r.plays;
    // Rows hold only the mean, so the total is recovered from it: 47 moves in 3 plays are stored
    // as 15.67 and multiply back to about 47. Rounding matters, as truncation could lose a move.
    moves += static_cast<int>(std::lround(r.meanMoves * r.plays));
    cpu += r.cpuSeconds;
    lookAheads += r.lookAheads;
    frames += r.lookAheadFrames;
    copies += r.lookAheadCpu;
    playing += r.lookAheadPlayCpu;
    forks += r.forkCpu;
  }
  if (plays == 0) return "";
  char buf[400];
  std::snprintf(buf, sizeof buf, "CPU: %.3f s a play (%d plays, %d moves)", cpu / plays, plays, moves);
  std::string out = buf;
  // Rows without look-aheads stop at the first part, which also keeps the divisions below from
  // dividing by zero.
  if (lookAheads > 0) {
    std::snprintf(buf, sizeof buf,
                  "; look-aheads: %.1f a move, %.1f frames each, %.2f ms of the copy's CPU each (%.2f ms of it playing "
                  "the swap out), %.2f ms of the game's CPU each to make and end the copy (%.0f%% of the CPU in the copies)",
                  static_cast<double>(lookAheads) / std::max(1, moves), static_cast<double>(frames) / lookAheads,
                  1000 * copies / lookAheads, 1000 * playing / lookAheads, 1000 * forks / lookAheads,
                  cpu > 0 ? 100 * copies / cpu : 0.0);
    out += buf;
  }
  return out + "\n";
}

// The win rate is a fraction here, not a percentage, and is 0 without plays where the tables show
// a dash, so a reader must look at `plays` as well. No newline is added.
std::string JsonLine(const LevelRow& r) {
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "{\"level\":%d, \"plays\":%d, \"wins\":%d, \"meanStars\":%.2f, \"meanMoves\":%.2f, \"goal\":%s, "
                "\"limit\":%s, \"winRate\":%.2f, \"meanLeft\":%.2f, \"starlessWins\":%d, \"unfinished\":%d}",
                r.facts.level, r.plays, r.wins, r.meanStars, r.meanMoves, JsonQuote(GoalText(r.facts)).c_str(),
                JsonQuote(LimitText(r.facts)).c_str(), r.plays ? static_cast<double>(r.wins) / r.plays : 0.0,
                r.meanLeft, r.starlessWins, r.unfinished);
  return buf;
}
