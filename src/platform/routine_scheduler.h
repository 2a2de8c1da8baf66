#pragma once
// Runs the started routines at the points of the frame their waits name.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/routine.h"

namespace engine {

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// The scheduler of the running engine (the waits register with it).
  static RoutineScheduler& Current();

  /// Starts `routine` owned by `owner`: it runs at once up to its first wait.
  RoutineHandle Start(Component* owner, Routine routine);
  /// What a routine looping `step(); co_await FixedStep();` does, without a coroutine:
  /// `step(*owner)` runs at once, then after every fixed step, in start order among the
  /// routines waiting for one, until it returns false or is stopped like a routine.
  RoutineHandle StartStepper(Component* owner, bool (*step)(Component&));
  /// Ends one routine without resuming it (safe from inside it: it ends at its next wait).
  void Stop(const RoutineHandle& handle);
  /// Ends every routine owned by `owner`.
  void StopOwnedBy(const Component* owner);

  // Clock marks, advanced by the engine's frame.
  void BeginFrame(int64_t gameTimeUs) { ++frameMark_; gameTimeUs_ = gameTimeUs; }
  void SetGameTime(int64_t gameTimeUs) { gameTimeUs_ = gameTimeUs; }
  int64_t GameTimeUs() const { return gameTimeUs_; }

  /// After a fixed step: resume routines waiting for it.
  void ResumeFixed();
  /// After Update: resume next-frame, seconds, condition and routine waits.
  void ResumeFrame();
  /// After drawing: resume end-of-frame waits.
  void ResumeEndOfFrame();

  size_t Count() const;

  // Used by the awaiters.
  void Register(RoutineTask& task, WaitKind kind);

 private:
  void Resume(RoutineTask& task);
  void Finish(RoutineTask& task);
  void Sweep();
  bool Ready(const RoutineTask& task, WaitKind phase) const;
  /// Resumes, in start order, the tasks ready in `phase`.
  void ResumePhase(WaitKind phase);
  void SetWait(RoutineTask& task, WaitKind kind);
  /// Resumes, in start order, the tasks of `list` (the waiters of `phase`) ready now;
  /// the others stay in it.
  void ResumeList(std::vector<RoutineTask*>& list, WaitKind phase);

  std::vector<std::shared_ptr<RoutineTask>> tasks_;
  // How many tasks wait on each kind of wait, so a pass with nobody to resume is skipped.
  size_t waiting_[static_cast<size_t>(WaitKind::Task) + 1] = {};
  // The tasks waiting for a fixed step, and those waiting on the frame (next frame, seconds,
  // a condition, a routine), so a pass looks only at its own waiters. Entries stay valid
  // until the sweep that drops ended tasks.
  std::vector<RoutineTask*> fixedWaiters_;
  std::vector<RoutineTask*> frameWaiters_;
  std::vector<RoutineTask*> batch_;  // the waiters of the pass being run
  // The steppers, in start order, stepped together with fixedWaiters_ in one walk by start
  // order; an ended one has no step and leaves at the sweep.
  struct Stepper {
    uint64_t seq;
    uint64_t mark;  // the fixed-step pass it was started or last stepped in
    Component* owner;
    bool (*step)(Component&);
    RoutineTask* task;
  };
  std::vector<Stepper> steppers_;
  bool RunStepper(size_t i);  // steps steppers_[i] when it is due; false when it ended
  uint64_t nextSeq_ = 0;
  bool anyFinished_ = false;  // some task ended since the last sweep
  RoutineScheduler* previous_ = nullptr;
  int64_t gameTimeUs_ = 0;
  uint64_t frameMark_ = 0;
  uint64_t fixedMark_ = 0;
  uint64_t endMark_ = 0;
};

}  // namespace engine
