#pragma once
// Analytics: named custom events with a dictionary of parameters, each with
// when it happened and, for the events of a level, where the level stood. The
// local implementation appends one JSON line per event to a file in the data
// folder, stamped with the install, the session and the app's version.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"

/// One event as the game reports it.
struct AnalyticsEvent {
  std::string name;
  std::map<std::string, int> parameters;
  /// When it happened, by the engine's clock: UTC "yyyy-MM-ddTHH:mm:ss.fffZ".
  std::string time;
  /// The level's figures, for the events of a level.
  struct Level {
    int number = 0;
    bool timeLimit = false;  // the limit is seconds, not moves
    int left = 0;            // moves or seconds left
    int score = 0;
  };
  std::optional<Level> level;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void CustomEvent(const AnalyticsEvent& event) = 0;
};

/// One JSON line per event:
/// {"time":…,"install":…,"session":…,"version":…,"event":"OnWin","parameters":{"OnWin":3},
///  "level":3,"movesLeft":4,"score":5200} ("secondsLeft" on a time level).
/// The install id is made on the first event of a data folder and kept in the
/// file `installIdPath`; the session id is new for each run of the game.
class FileAnalytics : public Analytics {
 public:
  /// `installIdPath` empty: "install_id" beside `path`.
  explicit FileAnalytics(std::string path, std::string installIdPath = {});
  void CustomEvent(const AnalyticsEvent& event) override;
  const std::string& path() const { return path_; }
  const std::string& sessionId() const { return session_; }
  /// The install id, read from its file or made and stored there on the first call.
  const std::string& InstallId();

 private:
  std::string path_, installIdPath_, session_, install_;
};

/// Keeps the events in memory (no data folder).
class MemoryAnalytics : public Analytics {
 public:
  void CustomEvent(const AnalyticsEvent& event) override { sent.push_back(event); }
  std::vector<AnalyticsEvent> sent;
};

/// The game's version as the build names it ("0.1").
std::string AppVersion();
/// A random id for an install or a session: 32 hex digits in the 8-4-4-4-12
/// form of a version-4 UUID, drawn from the platform's random source.
std::string NewRandomId();
/// True for NewRandomId's form.
bool IsRandomId(const std::string& text);
/// `event` as FileAnalytics writes it (without the line break).
std::string AnalyticsLine(const AnalyticsEvent& event, const std::string& install, const std::string& session);
