/*
 * Finds text by name and builds objects from registered templates. A text lookup tries the
 * in-memory entries first, then checks the name and reads a file from the assets folder or from
 * the folder mapped to the name's first segment. FolderReadError stands apart and only probes a
 * directory.
 */
#include "platform/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace engine {
namespace {

// Names come from the game ("Levels/" + number) but are still kept inside the assets folder.
bool SafeName(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  size_t start = 0;
  // The bound includes name.size() so a trailing slash yields a last, empty part: "Levels/" gives
  // "Levels", then "" at 7, and is refused.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return name.find('\0') == std::string::npos && name.find('\\') == std::string::npos;
}

}  // namespace

std::string FolderReadError(const std::string& dir) {
  namespace fs = std::filesystem;
  if (dir.empty()) return "no folder named";
  std::error_code ec;
  const fs::file_status status = fs::status(dir, ec);
  // Tested before ec, since a missing path can set ec too and would then return the system's
  // wording.
  if (status.type() == fs::file_type::not_found) return "it does not exist";
  if (ec) return ec.message();
  if (!fs::is_directory(status)) return "it is not a folder";
  fs::directory_iterator listing(dir, ec);  // opening the folder is what its permissions refuse
  if (ec) return ec.message();
  return {};
}

std::optional<std::string> Resources::LoadText(const std::string& name) const {
  if (auto it = memory_.find(name); it != memory_.end()) return it->second;
  if (!SafeName(name)) return std::nullopt;
  std::string path = assetsDir_ + "/" + name + ".txt";
  // With "Levels" mapped to "/data", "Levels/12" becomes /data/12.txt; a name without a slash
  // stays in the assets folder.
  if (auto slash = name.find('/'); slash != std::string::npos) {
    if (auto it = folders_.find(name.substr(0, slash)); it != folders_.end())
      path = it->second + "/" + name.substr(slash + 1) + ".txt";
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file gives an empty string, not nullopt.
  text << in.rdbuf();
  return text.str();
}

GameObject* Resources::Instantiate(Engine& engine, const std::string& name) const {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    Log::Error("No template named " + name);
    return nullptr;
  }
  return it->second(engine);
}

}  // namespace engine
