/*
 * Keeps messages in memory without their level prefix, and copies each to standard error and to an
 * optional file with it. Everything works on one shared state.
 */
#include "platform/log.h"

#include <fstream>
#include <iostream>
#include <memory>

namespace engine {
namespace {

struct LogState {
  std::vector<std::string> lines;
  bool echo = true;
  std::unique_ptr<std::ofstream> file;
};

// Built on the first call, so logging works even during the start-up of other static objects.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}

// Keeps memory bounded in long bot runs; tests never come near it.
constexpr size_t kMaxLines = 20000;

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  auto& s = State();
  // At 20000 lines the oldest 10000 go at once, so the costly shift is not paid on each write.
  if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
  s.lines.emplace_back(message);
  if (s.echo) std::cerr << Prefix(level) << message << '\n';
  // Flushed per line, so the text has left the stream's buffer if the program then dies.
  if (s.file && *s.file) *s.file << Prefix(level) << message << '\n' << std::flush;
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

const std::vector<std::string>& Log::Lines() { return State().lines; }

bool Log::Contains(std::string_view fragment) {
  for (const auto& line : State().lines)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::Clear() { State().lines.clear(); }
void Log::SetEcho(bool echo) { State().echo = echo; }

void Log::SetFile(const std::string& path) {
  auto& s = State();
  // Closes the old file first. An empty path stops there; otherwise new lines are appended to what
  // the file holds.
  s.file.reset();
  if (!path.empty()) s.file = std::make_unique<std::ofstream>(path, std::ios::app);
}

}  // namespace engine
