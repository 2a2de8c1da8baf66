// plumtuck-levels curve DIR --out FILE.png: the map's difficulty as a plot.
#include <chrono>
#include <cstdio>
#include <iostream>

#include "level_folder.h"
#include "level_summary.h"
#include "map_check.h"
#include "plot.h"
#include "verbs.h"

namespace {

// Searched for verbatim in the target file, so a change to either marker here must also be made in
// every file that carries the table.
constexpr const char* kBegin = "<!-- levels table: begin -->";
constexpr const char* kEnd = "<!-- levels table: end -->";

/// The Markdown file with the text between its two table markers replaced.
bool RewriteTable(const std::string& path, const std::string& table, std::string& error) {
  const auto text = ReadText(path);
  if (!text) {
    error = "cannot read " + path;
    return false;
  }
  const size_t begin = text->find(kBegin), end = text->find(kEnd);
  // Both searches return the first occurrence. An end marker ahead of the begin marker is refused
  // as well, since the splice below would then repeat the text between them.
  if (begin == std::string::npos || end == std::string::npos || end < begin) {
    error = path + " has no lines " + kBegin + " and " + kEnd + " to put the table between";
    return false;
  }
  // The cut starts just past the begin marker and the tail starts at the end marker, so both
  // survive the rewrite and the next run finds them again.
  const size_t from = begin + std::string(kBegin).size();
  const std::string updated = text->substr(0, from) + "\n\n" + table + "\n" + text->substr(end);
  if (!WriteText(path, updated)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

int CurveVerb(const std::string& dir, const CurveOptions& options) {
  std::string error;
  const auto started = std::chrono::steady_clock::now();
  // The upper bound is about a billion, so in practice every level from 1 up falls in the range.
  const std::vector<CheckedLevel> levels = PlayMap(dir, 1, 1 << 30, options.plays, options.strongPlays, options.jobs, error);
  if (levels.empty()) {
    std::cerr << error << "\n";
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::vector<CurvePoint> points;
  std::vector<LevelRow> weak, strong;
  bool allLoaded = true;
  for (const CheckedLevel& l : levels) {
    // Both rows are kept before the load check, so the cost lines also count levels that failed to
    // load, while the plot leaves them out.
    weak.push_back(l.weak);
    strong.push_back(l.strong);
    if (!l.weak.facts.loaded) {
      std::cerr << l.weak.facts.level << ".txt: " << l.weak.facts.error << "\n";
      allLoaded = false;
      continue;
    }
    CurvePoint p;
    p.level = l.weak.facts.level;
    // A share from 0 to 1: 7 wins in 10 plays give 0.7. The cast avoids integer division, and a
    // level without plays gets 0 instead of a division by zero.
    p.winRate = l.weak.plays ? static_cast<double>(l.weak.wins) / l.weak.plays : 0.0;
    const RateInterval wi = WinInterval(l.weak.wins, l.weak.plays);
    p.low = wi.low;
    p.high = wi.high;
    // False when the strong bot played nothing, which tells a missing second rate from a real 0.
    p.second = l.strong.plays > 0;
    p.secondRate = l.strong.plays ? static_cast<double>(l.strong.wins) / l.strong.plays : 0.0;
    const RateInterval si = WinInterval(l.strong.wins, l.strong.plays);
    p.secondLow = si.low;
    p.secondHigh = si.high;
    p.stars = l.strong.meanStars;
    points.push_back(p);
  }
  const std::string note = "weak bot: " + std::to_string(options.plays) + " plays a level (seeds from " +
                           std::to_string(kCheckWeakFirstSeed) + "), strong bot: " +
                           std::to_string(options.strongPlays) + " (from " + std::to_string(kCheckStrongFirstSeed) + ")";
  if (!DrawCurve(points, note, options.out, "weak bot's win rate", "strong bot's win rate")) {
    std::cerr << "cannot write " << options.out << "\n";
    return 1;
  }
  const std::vector<std::string> breaks = FullMapBreaks(levels);
  std::string verdict;
  for (const std::string& b : breaks) verdict += "- broken: " + b + "\n";
  if (breaks.empty()) verdict = "Every rule above holds on these plays.\n";
  char cost[200];
  std::snprintf(cost, sizeof cost, "The plays took %.0f s of wall time on %d jobs.\n", seconds, options.jobs);
  std::cout << GroupTable(levels) << "\n" << verdict << cost << CostLine(weak) << CostLine(strong);
  // The wall time and cost lines go to the console only. They vary from run to run, and WriteText
  // leaves a file alone when its bytes are the same.
  const std::string table = note + ".\n\n" + GroupTable(levels) + "\n" + verdict + "\n" + LevelTable(levels);
  // An empty table path skips the rewrite. By this point the plot is already written, so a failure
  // here still leaves a new image behind.
  if (!options.table.empty() && !RewriteTable(options.table, table, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  // The rules broken are recorded with the plot and the table; `check --map` is the one that fails on them.
  return allLoaded ? 0 : 1;
}
