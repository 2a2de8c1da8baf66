#pragma once
// The script driver: plays the whole game from a script of commands, one a
// line, as a player would (taps on named objects, board drags, the app sent
// to the background, closed and started again) with the wall clock under the
// script's control, so a run replays exactly.
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/game_state.h"
#include "platform/math.h"
#include "script_commands.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

/// The object a press path names: the first name among the shown objects, each next one
/// anywhere beneath the one before. Null, with the reason in `why`, when a name is missing,
/// names several objects, or names only hidden ones.
engine::GameObject* ResolvePath(engine::Engine& e, const std::string& path, std::string& why);

/// A button a tap would reach now, by the shortest path press takes for it, and the words it shows.
struct PressableName {
  std::string path;
  std::optional<std::string> label;
};
/// Every button on the screen that press could tap now, in the scene's order.
std::vector<PressableName> PressableNames(engine::Engine& e);

class ScriptDriver {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  /// Starts the app: a new engine on the player's data folder with its first scene asked
  /// for. `first` is true for the start the command line asked for, false after a restart.
  /// Null, with the reason in `error`, when it cannot start.
  using Launcher = std::function<std::unique_ptr<engine::Engine>(bool first, std::string& error)>;

  ScriptDriver(Launcher launcher, TimePoint wallClock, bool headless);
  ~ScriptDriver();

  /// Runs the commands in order: 0 at the end, 3 at the first that fails (the message, naming
  /// its line and why, goes to `err`), 1 when the app cannot start at all (no display for the
  /// window). `state` lines go to `out`.
  int Run(const std::vector<ScriptCommand>& commands, std::ostream& out, std::ostream& err);
  /// With a line above 0, the commands up to it ran in a game that `kill` ended: the
  /// app starts as after a restart and the run goes on after that line.
  void ResumeAfter(int line) { resumeAfter_ = line; }

  /// The running app's engine, or null while it is closed.
  engine::Engine* engine() const { return engine_.get(); }

 private:
  bool Execute(const ScriptCommand& c, std::ostream& out, std::string& why);
  bool Start(bool first, std::string& why);
  void Close();  // the player closes the app: the quit save runs
  void Step();   // one frame; the app closes when the game asked to quit
  // The frame time the app has run since it last started: the wall clock stands still
  // while it runs and moves on by this much when it closes (or is killed).
  TimePoint::duration RunTime() const;
  bool NeedsRunning(std::string& why) const;
  bool NeedsForeground(std::string& why) const;
  bool Wait(double seconds);
  bool Until(GameState state, double seconds, std::string& why);
  bool Press(const std::string& path, std::string& why);
  bool Swap(const std::string& move, std::string& why);
  bool Scroll(double pixels, std::string& why);
  bool Wheel(double notches, std::string& why);
  std::string MapCover(engine::Vector2 at) const;
  std::vector<std::pair<std::string, std::string>> StateFields() const;  // name, JSON value
  std::string StateJson() const;
  bool Expect(const std::string& field, const std::string& value, std::string& why) const;

  Launcher launcher_;
  std::unique_ptr<engine::Engine> engine_;
  TimePoint wall_;
  bool headless_;
  bool paused_ = false;
  bool quitByGame_ = false;
  int resumeAfter_ = 0;
  int64_t playedUs_ = 0;
  int64_t startedAtUs_ = 0;  // playedUs_ when the app last started     // frame time run by the script's own steps, in microseconds  // the app closed itself (the back key on the start screen)
};
