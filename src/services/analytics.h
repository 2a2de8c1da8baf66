#pragma once
// Analytics: named custom events with a dictionary of parameters. The local
// implementation appends one JSON line per event to a file in the data folder.
#include <map>
#include <string>
#include <vector>

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void CustomEvent(const std::string& name, const std::map<std::string, int>& parameters) = 0;
};

/// One JSON line per event: {"event":"OnWin","parameters":{"OnWin":3}}.
class FileAnalytics : public Analytics {
 public:
  explicit FileAnalytics(std::string path) : path_(std::move(path)) {}
  void CustomEvent(const std::string& name, const std::map<std::string, int>& parameters) override;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// Keeps the events in memory (no data folder).
class MemoryAnalytics : public Analytics {
 public:
  struct Sent { std::string name; std::map<std::string, int> parameters; };
  void CustomEvent(const std::string& name, const std::map<std::string, int>& parameters) override {
    sent.push_back({name, parameters});
  }
  std::vector<Sent> sent;
};

/// A JSON string literal of `text` (quotes included).
std::string JsonQuote(const std::string& text);
