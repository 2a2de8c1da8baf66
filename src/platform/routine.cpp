/*
 * Passes control between nested routine frames and turns each co_await into a wait the scheduler
 * can track. Awaiting a Routine makes the child the task's leaf, and the child's end makes its
 * parent the leaf again. Other waits store their condition on the RoutineTask and register it, so
 * that the scheduler later resumes that leaf.
 */
#include "platform/routine.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "platform/routine_scheduler.h"

namespace engine {

HandOver Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.task) p.task->leaf = p.continuation;
#ifdef PLUMTUCK_ROUTINE_HANDOVER_CALLS
    // The parent may destroy this frame as it goes on: nothing of it is touched after.
    co::coroutine_handle<> next = p.continuation;
    next.resume();
    return;
#else
    return p.continuation;
#endif
  }
#ifndef PLUMTUCK_ROUTINE_HANDOVER_CALLS
  // A root has no continuation: control goes back to the resume() caller, and the frame stays
  // suspended so root.done() can be read.
  return co::noop_coroutine();
#endif
}

void Routine::promise_type::unhandled_exception() noexcept {
  std::fputs("routine: unhandled exception\n", stderr);
  std::terminate();
}

HandOver Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  auto& cp = child.promise();
  // Start sets task on the root only; waits inside the child dereference this copy.
  cp.task = parent.promise().task;
  cp.continuation = parent;
  if (cp.task) cp.task->leaf = child;
#ifdef PLUMTUCK_ROUTINE_HANDOVER_CALLS
  // A child that ends at once resumes the parent from inside this call, and the parent may
  // then destroy this awaiter: nothing of it is touched after.
  Handle next = child;
  next.resume();
#else
  return child;
#endif
}

Routine::NestedAwaiter::~NestedAwaiter() {
  // Also destroys the child's own nested awaiters, so destroying a root frees the whole chain.
  if (child) child.destroy();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

RoutineTask::~RoutineTask() {
  if (root) root.destroy();
}

bool RoutineHandle::Running() const {
  auto t = task_.lock();
  return t && !t->done && !t->cancelled;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
  auto t = target.lock();
  // An expired target counts as ended, because Sweep frees finished tasks.
  return !t || t->done || t->cancelled;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) noexcept {
  auto* task = h.promise().task;
  task->leaf = h;
  task->awaited = target;
  RoutineScheduler::Current().Register(*task, WaitKind::Task);
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  auto* task = h.promise().task;
  task->leaf = h;
  task->waitDurationUs = durationUs;
  // Also clears a predicate left by an earlier Until; skipped when both are empty.
  if (predicate || task->predicate) task->predicate = std::move(predicate);
  RoutineScheduler::Current().Register(*task, kind);
}

WaitAwaiter Wait(double seconds) {
  // Whole microseconds: 0.5 gives 500000; negative or NaN gives 0.
  int64_t us = seconds > 0 ? static_cast<int64_t>(std::llround(seconds * 1e6)) : 0;
  return WaitAwaiter{WaitKind::Seconds, us, {}};
}
WaitAwaiter NextFrame() { return WaitAwaiter{WaitKind::NextFrame, 0, {}}; }
WaitAwaiter FixedStep() { return WaitAwaiter{WaitKind::FixedStep, 0, {}}; }
WaitAwaiter EndOfFrame() { return WaitAwaiter{WaitKind::EndOfFrame, 0, {}}; }
WaitAwaiter Until(std::function<bool()> predicate) {
  return WaitAwaiter{WaitKind::Until, 0, std::move(predicate)};
}

}  // namespace engine
