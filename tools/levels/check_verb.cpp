// plumtuck-levels check DIR: every level file of a folder, loaded as the game loads it.
#include <iostream>
#include <string>
#include <vector>

#include "level_folder.h"
#include "level_session.h"
#include "verbs.h"

int CheckVerb(const std::string& dir) {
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
  return failed > 0 ? 1 : 0;
}
