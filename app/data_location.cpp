/*
 * Picks the folders the game reads its data from: LocateData starts with the build tree's paths
 * and overwrites them as better sources turn up.
 */
#include "data_location.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

DataFolders LocateData(const fs::path& executable, const std::string& fromBin, const std::string& buildAssets,
                       const std::string& buildGenerated) {
  DataFolders found{buildAssets, buildGenerated};
  if (!executable.empty()) {
    // "/opt/game/bin/plumtuck" with "../share/plumtuck" gives "/opt/game/share/plumtuck".
    const fs::path installed = (executable.parent_path() / fromBin).lexically_normal();
    std::error_code ec;
    if (fs::is_directory(installed / "Levels", ec)) found.assets = found.generated = installed.string();
  }
  // Read last, so each variable overrides its own folder alone; an empty one counts as unset.
  if (const char* env = std::getenv("PLUMTUCK_ASSETS"); env && *env) found.assets = env;
  if (const char* env = std::getenv("PLUMTUCK_GENERATED"); env && *env) found.generated = env;
  return found;
}

fs::path ExecutablePath() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self;
}
