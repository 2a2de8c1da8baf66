#pragma once
// Timed routines: C++20 coroutines that run across frames on the engine's
// game clock. A routine is started on a component (Component::StartRoutine),
// runs at once up to its first wait, and dies with its component's object.
//
//   Routine Blink(Ref<SpriteRenderer> r) {          // parameters by value
//     while (true) { co_await Wait(0.5f); ... }
//   }
//
// Waits: Wait(seconds of game time), NextFrame(), FixedStep(), EndOfFrame(),
// Until(predicate), co_await of a Routine (runs it nested, to its end) and
// co_await of a RoutineHandle (waits until that started routine ends).
#include "platform/coroutine.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineTask;

/// What a suspended routine is waiting for.
/// How one routine hands over to another (an awaited child starting, an awaiting parent going
/// on when its child ends). On the desktop the hand-over returns the next routine (symmetric
/// transfer: a tail call, so chains of any length take no stack). The browser build has no
/// tail calls under Asyncify: there the hand-over resumes the next routine itself, one call
/// deeper for each nested routine.
#ifdef __EMSCRIPTEN__
#define PLUMTUCK_ROUTINE_HANDOVER_CALLS 1
using HandOver = void;
#else
using HandOver = co::coroutine_handle<>;
#endif

enum class WaitKind { None, Seconds, NextFrame, FixedStep, EndOfFrame, Until, Task };

/// The return type of every routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = co::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    HandOver await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;             // the started routine this frame belongs to
    co::coroutine_handle<> continuation;    // the routine awaiting this one, if nested
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };

  /// Awaiting a routine runs it nested inside the awaiting one.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    HandOver await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
    ~NestedAwaiter();
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{std::exchange(handle_, nullptr)}; }
  Handle Release() { return std::exchange(handle_, nullptr); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_{};
};

/// A started routine: its frame chain and what it waits for. Owned by the scheduler.
struct RoutineTask {
  Routine::Handle root{};
  co::coroutine_handle<> leaf{};  // the innermost frame, the one to resume
  Component* owner = nullptr;
  uint64_t seq = 0;                // start order
  WaitKind wait = WaitKind::None;
  int64_t waitStartUs = 0;         // game time when a Seconds wait began
  int64_t waitDurationUs = 0;
  uint64_t waitMark = 0;           // frame / fixed step / end-of-frame pass the wait was made in
  std::function<bool()> predicate;
  std::weak_ptr<RoutineTask> awaited;
  bool (*step)(Component&) = nullptr;  // a fixed-step stepper's step (no frames then)
  bool running = false;            // inside resume() right now
  bool cancelled = false;
  bool done = false;
  ~RoutineTask();
};

/// A caller's view of a started routine; reads as not running once it ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> t) : task_(std::move(t)) {}
  bool Running() const;
  const std::weak_ptr<RoutineTask>& Task() const { return task_; }

  struct Awaiter {
    std::weak_ptr<RoutineTask> target;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const noexcept { return Awaiter{task_}; }

 private:
  std::weak_ptr<RoutineTask> task_;
};

// ---- waits -----------------------------------------------------------------

struct WaitAwaiter {
  WaitKind kind;
  int64_t durationUs = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

/// Resumes in the first frame in which `seconds` of game time have passed (0: the next frame).
WaitAwaiter Wait(double seconds);
/// Resumes in the next frame.
WaitAwaiter NextFrame();
/// Resumes after the next fixed step.
WaitAwaiter FixedStep();
/// Resumes at the end of this frame, after drawing.
WaitAwaiter EndOfFrame();
/// Resumes in the first later frame in which `predicate` holds.
WaitAwaiter Until(std::function<bool()> predicate);

}  // namespace engine
