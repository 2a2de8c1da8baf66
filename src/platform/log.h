#pragma once
// The debug log. Every line is kept in memory (tests read it back) and
// echoed to stderr; a file sink can be attached for the player's data folder.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  /// Lines written since the last Clear(), oldest first, without the level prefix.
  static const std::vector<std::string>& Lines();
  /// True when some kept line contains `fragment`.
  static bool Contains(std::string_view fragment);
  static void Clear();

  /// Echo to stderr (on by default; tests may silence it).
  static void SetEcho(bool echo);
  /// Also append every line to this file (empty path: no file).
  static void SetFile(const std::string& path);
};

}  // namespace engine
