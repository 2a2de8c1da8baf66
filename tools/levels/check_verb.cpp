// plumtuck-levels check DIR: every level file of a folder, loaded as the game loads it.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "level_folder.h"
#include "level_session.h"
#include "map_check.h"
#include "verbs.h"

int CheckVerb(const std::string& dir, const CheckOptions& options) {
  const std::vector<int> levels = LevelFiles(dir);
  if (levels.empty()) {
    std::cout << "no level files (N.txt) in " << dir << '\n';
    return 1;
  }
  int failed = 0;
  for (int level : levels) {
    // Each file on its own, as the first level a run opens: a file that leans
    // on a value the file before it set would be refused by a game that opens
    // it first, so the check refuses it too.
    LevelSession session;
    session.engine().resources.MapFolder("Levels", dir);
    LevelManager& lm = session.controller();
    lm.ResetGoalSlots();
    if (!lm.LoadDataFromLocal(level)) {
      ++failed;
      // Line 0: the level as a whole fails, on a value no line of this file set.
      std::cout << level << ".txt: ";
      if (lm.lastLoadError.line > 0) std::cout << "line " << lm.lastLoadError.line << ": ";
      std::cout << lm.lastLoadError.reason << '\n';
    }
  }
  std::cout << levels.size() << " level files checked, " << failed << " failed\n";
  if (!options.map || failed > 0) return failed > 0 ? 1 : 0;

  std::string error;
  const auto started = std::chrono::steady_clock::now();
  const std::vector<CheckedLevel> map =
      PlayMap(dir, options.first, options.last, options.plays, options.strongPlays, options.jobs, error);
  if (map.empty()) {
    std::cout << error << "\n";
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::vector<LevelRow> weak, strong;
  for (const CheckedLevel& l : map) weak.push_back(l.weak), strong.push_back(l.strong);
  std::cout << LevelTable(map) << "\n" << GroupTable(map);
  const std::vector<std::string> breaks = FullMapBreaks(map);
  for (const std::string& b : breaks) std::cout << "broken: " << b << "\n";
  std::printf("%zu levels played %d times by the weak bot and %d times by the strong bot in %.0f s; %zu rules broken\n",
              map.size(), options.plays, options.strongPlays, seconds, breaks.size());
  std::cout << "weak bot " << CostLine(weak) << "strong bot " << CostLine(strong);
  std::cout.flush();
  return breaks.empty() ? 0 : 1;
}
