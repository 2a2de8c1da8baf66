// plumtuck-levels check DIR: every level file of a folder, loaded as the game loads it.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "level_session.h"
#include "verbs.h"

namespace {

// The level number of a file named N.txt (N positive, decimal, no leading
// zero: the game asks for "Levels/7", never "Levels/07"), or nothing.
std::optional<int> LevelNumber(const std::string& name) {
  constexpr std::string_view kExt = ".txt";
  if (name.size() <= kExt.size() || name.compare(name.size() - kExt.size(), kExt.size(), kExt) != 0)
    return std::nullopt;
  const std::string digits = name.substr(0, name.size() - kExt.size());
  if (digits.empty() || digits.size() > 9 || digits[0] == '0') return std::nullopt;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return std::stoi(digits);
}

std::vector<int> LevelFiles(const std::string& dir) {
  std::vector<int> levels;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    if (auto n = LevelNumber(it->path().filename().string())) levels.push_back(*n);
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

}  // namespace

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
