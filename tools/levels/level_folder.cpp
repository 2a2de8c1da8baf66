/*
 * Finds level files by their number and reads and writes files as raw bytes. LevelFiles keeps the
 * entries whose names LevelNumber accepts, and WriteText reads the old contents through ReadText
 * to see whether it has to write at all.
 */
#include "level_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

std::optional<int> LevelNumber(const std::string& name) {
  constexpr std::string_view kExt = ".txt";
  if (name.size() <= kExt.size() || name.compare(name.size() - kExt.size(), kExt.size(), kExt) != 0)
    return std::nullopt;
  const std::string digits = name.substr(0, name.size() - kExt.size());
  // Nine digits at most keep stoi within a 32-bit int.
  if (digits.empty() || digits.size() > 9 || digits[0] == '0') return std::nullopt;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return std::stoi(digits);
}

std::vector<int> LevelFiles(const std::string& dir) {
  std::vector<int> levels;
  std::error_code ec;
  // A folder that cannot be opened sets `ec`, which ends the loop at once and gives an empty list.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    if (auto n = LevelNumber(it->path().filename().string())) levels.push_back(*n);
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file is not an error: it sets no badbit on `in` and comes back as empty text.
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool WriteText(const std::string& path, const std::string& text) {
  if (auto old = ReadText(path); old && *old == text) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a write that fails this late still shows in the result.
  out.close();
  return static_cast<bool>(out);
}
