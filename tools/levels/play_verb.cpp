// plumtuck-levels play DIR: every level played by the bot, as a table.
#include <iostream>

#include "level_summary.h"
#include "verbs.h"

int PlayVerb(const std::string& dir, const PlayOptions& options) {
  std::string error;
  const std::vector<LevelRow> rows = PlayFolder(dir, options.plays, options.jobs, error, options.bot);
  // No rows means nothing was played, and `error` holds the reason.
  if (rows.empty()) {
    std::cerr << error << "\n";
    return 1;
  }
  bool allFinished = true;
  for (const LevelRow& r : rows) {
    // One level that did not load, or one unfinished play, makes the exit status 1; the remaining
    // rows are still printed.
    allFinished = allFinished && r.facts.loaded && r.unfinished == 0;
    if (options.json) std::cout << JsonLine(r) << "\n";
    if (!r.facts.loaded) std::cerr << r.facts.level << ".txt: " << r.facts.error << "\n";
  }
  if (!options.json) std::cout << TextTable(rows) << CostLine(rows);
  std::cout.flush();
  return allFinished ? 0 : 1;
}
