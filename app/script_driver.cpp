/*
 * Plays a list of parsed commands against a running engine, one frame at a time, and stops at the
 * first that fails. A null `engine_` means the app is closed, and a step can bring that about when
 * the game asks to quit, so code that runs frames checks the pointer again afterwards. Time is
 * kept in two parts: the engine's clock is set from `wall_` at each start, while the frame time
 * since then is summed separately and added back on closing. Start and Close therefore have to
 * come in pairs, with `wall_` carrying the time from one run of the app to the next.
 */
#include "script_driver.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <ostream>

#include "game/bot.h"
#include "game/level_manager.h"
#include "game/scripted_play.h"
#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/ui_layout.h"
#include "services/analytics.h"

using Verb = ScriptCommand::Verb;

ScriptDriver::ScriptDriver(Launcher launcher, TimePoint wallClock, bool headless)
    : launcher_(std::move(launcher)), wall_(wallClock), headless_(headless) {}

// Closing here still saves when the driver is dropped with the app running, and does nothing when
// it is already closed.
ScriptDriver::~ScriptDriver() { Close(); }

bool ScriptDriver::Start(bool first, std::string& why) {
  engine_ = launcher_(first, why);
  if (!engine_) return false;
  // The wall clock is the script's from the very first frame.
  engine_->clock.SetTestTime(wall_);
  paused_ = false;
  quitByGame_ = false;
  // `playedUs_` keeps growing across restarts; remembering its value here makes RunTime() count
  // from zero for this run.
  startedAtUs_ = playedUs_;
  // The first scene is built at the end of the first frame: the script begins on it.
  while (engine_ && engine_->activeScene().empty() && engine_->time.frameCount() < 10) Step();
  // The wait for a scene ends once the frame count reaches 10, and the game may close itself
  // meanwhile. Either way this counts as started, and the commands check for a running app
  // themselves.
  return true;
}

void ScriptDriver::Close() {
  if (!engine_) return;
  // Has to be read before the engine goes. A clock set to 12:00:00 and 90 seconds of frames leave
  // 12:01:30 for the next start.
  wall_ = engine_->clock.Now() + RunTime();
  engine_->Quit();
  engine_->settings().Save();
  engine_.reset();
  paused_ = false;
}

ScriptDriver::TimePoint::duration ScriptDriver::RunTime() const {
  return std::chrono::duration_cast<TimePoint::duration>(std::chrono::microseconds(playedUs_ - startedAtUs_));
}

// Needs a running engine. It may destroy that engine, so pointers into the game taken before the
// call must not be used after it without a fresh check.
void ScriptDriver::Step() {
  engine_->Frame();
  // The frames' own time (a long frame in the window counts as the engine clamps it).
  playedUs_ += std::llround(static_cast<double>(engine_->time.unscaledDeltaTime()) * 1e6);
  // Tested after the frame's time is added, so the last frame counts in the wall clock that
  // Close() works out.
  if (engine_->app.quitRequested()) {  // the game closed itself
    Close();
    quitByGame_ = true;
  }
}

bool ScriptDriver::NeedsRunning(std::string& why) const {
  if (engine_) return true;
  why = quitByGame_ ? "the app has closed itself (the back key on the start screen); restart starts it again"
                    : "the app is closed; restart starts it again";
  return false;
}

// Guards commands that run frames or send input. Those that only look at the app use NeedsRunning
// and so work in the background too.
bool ScriptDriver::NeedsForeground(std::string& why) const {
  if (!NeedsRunning(why)) return false;
  if (!paused_) return true;
  why = "the app is in the background: no frames run until resume (clock moves the time meanwhile)";
  return false;
}

// Runs whole frames, so it can pass the limit by part of one, and zero seconds runs none. The game
// closing itself ends the wait without an error; the next command that needs the app reports it.
bool ScriptDriver::Wait(double seconds) {
  const int64_t until = playedUs_ + std::llround(seconds * 1e6);
  while (engine_ && playedUs_ < until) Step();
  return true;
}

bool ScriptDriver::Until(GameState state, double seconds, std::string& why) {
  const int64_t until = playedUs_ + std::llround(seconds * 1e6);
  for (;;) {
    const LevelFlow* flow = LevelFlow::Current();
    // Tested before the time limit and before any frame: a state already reached succeeds at once,
    // and one reached on the last frame still counts.
    if (flow && flow->gameStatus() == state) return true;
    if (playedUs_ >= until) {
      why = std::string("the state did not become ") + GameStateName(state) + " within " + ScriptNumber(seconds) +
            " s: it is " + (flow ? GameStateName(flow->gameStatus()) : "none") + " (scene \"" +
            engine_->activeScene() + "\")";
      return false;
    }
    Step();
    if (!engine_) {
      why = std::string("the app closed while waiting for ") + GameStateName(state);
      return false;
    }
  }
}

bool ScriptDriver::Swap(const std::string& text, std::string& why) {
  // A board still settling from the last move takes the drag once it is still, as a player waits.
  for (int frames = 0; frames < 600 && engine_ && LevelManager::THIS &&
                       LevelManager::THIS->gameStatus() == GameState::Playing && LevelManager::THIS->DragBlocked();
       ++frames)
    Step();
  if (!engine_) {
    why = "cannot swap " + text + ": the app closed";
    return false;
  }
  // Fetched only after the frames above, since the level can change while they run. The loop also
  // ends when its 600 frames are used up, so the conditions are tested once more.
  LevelManager* lm = LevelManager::THIS;
  if (!lm || lm->gameStatus() != GameState::Playing || lm->DragBlocked()) {
    why = std::string("cannot swap ") + text + ": the board takes no move now (state " +
          (lm ? GameStateName(lm->gameStatus()) : "none") + (lm && lm->DragBlocked() ? ", input blocked" : "") + ")";
    return false;
  }
  ScriptedMove move;
  if (text == "hint") {
    if (!HintedMove(move)) {
      why = "cannot swap hint: the hint search finds no move on this board";
      return false;
    }
  } else {
    std::string error;
    // Safe to take the front only because ParseScript has accepted this text as exactly one move.
    move = ParseMoves(text, error)->front();
  }
  if (!lm->GetSquare(move.fromCol, move.fromRow) || !lm->GetSquare(move.toCol, move.toRow)) {
    why = "cannot swap " + text + ": the cell is not on the board (" + std::to_string(lm->maxCols) + "x" +
          std::to_string(lm->maxRows) + ")";
    return false;
  }
  PlayScriptedMove(*engine_, move);
  // The move does not go through Step(), so the quit check is repeated here. A game that closes
  // itself after the move still counts as a successful swap.
  if (engine_->app.quitRequested()) {
    Close();
    quitByGame_ = true;
  }
  return true;
}

bool ScriptDriver::Execute(const ScriptCommand& c, std::ostream& out, std::string& why) {
  switch (c.verb) {
    case Verb::Wait:
      // The order matters here and in the cases below: the helpers use `engine_` without checking
      // it, and the guard in front stops them when the app is closed.
      return NeedsForeground(why) && Wait(c.seconds);
    case Verb::Until:
      return NeedsForeground(why) && Until(c.state, c.seconds, why);
    case Verb::Press:
      return NeedsForeground(why) && Press(c.arg, why);
    case Verb::Swap:
      return NeedsForeground(why) && Swap(c.arg, why);
    case Verb::Scroll:
      return NeedsForeground(why) && Scroll(c.seconds, why);
    case Verb::Wheel:
      return NeedsForeground(why) && Wheel(c.seconds, why);
    case Verb::Back:
      if (!NeedsForeground(why)) return false;
      engine_->input.QueueBackKey();
      Step();
      return true;
    case Verb::Pause:
      if (!NeedsRunning(why)) return false;
      if (paused_) {
        why = "the app is already in the background";
        return false;
      }
      engine_->Pause(true);
      paused_ = true;
      return true;
    case Verb::Resume:
      if (!NeedsRunning(why)) return false;
      if (!paused_) {
        why = "the app is not in the background (pause sends it there)";
        return false;
      }
      engine_->Pause(false);
      paused_ = false;
      return true;
    case Verb::Quit:
      if (!NeedsRunning(why)) return false;
      Close();
      return true;
    case Verb::Kill: {
      // Killed from outside, as by the system: no quit, no save, nothing of the game
      // runs. run.sh starts it again from the line it prints, the clock moved on.
      const TimePoint at =
          (engine_ ? engine_->clock.Now() + RunTime() : wall_) +
          std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(c.seconds));
      out << "killed at line " << c.line << ", clock " << engine::Clock::Format(at) << std::endl;
      // SIGKILL cannot be caught and leaves no time for cleanup, so whatever is still buffered
      // would be lost. The endl above flushes the stream, this call the C library's output files.
      std::fflush(nullptr);
      std::raise(SIGKILL);
      why = "the game outlived its kill";
      return false;
    }
    case Verb::Restart:
      // Close() overwrites `wall_`, so the pause is added after it. With the clock at 10:00:00 and
      // 30 seconds played, "restart 3600" starts again at 11:00:30. An app already closed is
      // simply started.
      Close();
      wall_ += std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(c.seconds));
      if (!Start(false, why)) {
        why = "the app did not start again: " + why;
        return false;
      }
      return true;
    case Verb::Clock:
      // Both clocks move, yet nothing counts twice: while the app runs, Close() works `wall_` out
      // anew from the engine's clock. While it is closed, only `wall_` exists.
      wall_ += std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(c.seconds));
      if (engine_) engine_->clock.Advance(c.seconds);
      return true;
    case Verb::State:
      if (!NeedsRunning(why)) return false;
      out << StateJson() << std::endl;
      return true;
    case Verb::Expect:
      return NeedsRunning(why) && Expect(c.arg, c.value, why);
    case Verb::Names: {
      if (!NeedsRunning(why)) return false;
      std::string line = "{\"names\":[";
      bool first = true;
      for (const PressableName& n : PressableNames(*engine_)) {
        line += std::string(first ? "" : ",") + "{\"press\":" + JsonQuote(n.path) +
                ",\"label\":" + (n.label ? JsonQuote(*n.label) : "null") + "}";
        first = false;
      }
      out << line << "]}" << std::endl;
      return true;
    }
    case Verb::Layout: {
      if (!NeedsRunning(why)) return false;
      const std::vector<engine::LayoutFault> faults = engine::CheckLayout(*engine_);
      // Each fault goes to the output as its own line; the error message carries just their
      // number.
      for (const engine::LayoutFault& f : faults) out << "layout: " << f.path << " " << f.what << std::endl;
      if (faults.empty()) return true;
      why = std::to_string(faults.size()) + " element" + (faults.size() == 1 ? "" : "s") +
            " off the screen or covered (listed above)";
      return false;
    }
    case Verb::Board:
      if (!NeedsRunning(why)) return false;
      if (!LevelManager::THIS || LevelManager::THIS->maxCols <= 0 || !LevelManager::THIS->GetSquare(0, 0, true)) {
        why = "there is no board to show";
        return false;
      }
      out << BoardJson(*LevelManager::THIS) << std::endl;
      return true;
    case Verb::Call:
      if (!NeedsForeground(why)) return false;
      if (!InitScript::Instance) {
        why = "there is no profile to call " + c.arg + " on";
        return false;
      }
      if (c.arg == "ShowNetworkRewardedAd") InitScript::Instance->ShowNetworkRewardedAd();
      else if (c.arg == "ShowAds") InitScript::Instance->ShowAds(true);
      else InitScript::Instance->CacheInterestial();
      Step();
      return true;
    case Verb::Shot:
      // Tested before the app's state, so the message names the missing window even when the app
      // is closed as well.
      if (headless_) {
        why = "shot needs the window: run the script without --headless";
        return false;
      }
      if (!NeedsRunning(why)) return false;
      if (!engine_->backend().CaptureScreenshot(c.arg)) {
        why = "could not save the screenshot " + c.arg + " (the log says why)";
        return false;
      }
      return true;
  }
  return false;
}

int ScriptDriver::Run(const std::vector<ScriptCommand>& commands, std::ostream& out, std::ostream& err) {
  std::string why;
  // Only a run from the top counts as the first start; one that goes on after a kill launches as a
  // restart does.
  if (!Start(resumeAfter_ == 0, why)) {  // no command has failed: the game could not start at all
    err << "plumtuck: the app did not start: " << why << "\n";
    return 1;
  }
  for (const ScriptCommand& c : commands) {
    if (c.line <= resumeAfter_) continue;
    if (!Execute(c, out, why)) {
      err << "plumtuck: script line " << c.line << " (" << c.text << "): " << why << "\n";
      // A failed script still closes the app in the normal way, so its settings are saved.
      Close();
      return 3;
    }
  }
  Close();
  return 0;
}
