#include "platform/routine_scheduler.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
RoutineScheduler* g_current = nullptr;
}

RoutineScheduler::RoutineScheduler() : previous_(g_current) { g_current = this; }

RoutineScheduler::~RoutineScheduler() {
  // Frames are destroyed without resuming; their locals' destructors run.
  for (auto& t : tasks_) t->cancelled = true;
  tasks_.clear();
  if (g_current == this) g_current = previous_;
}

RoutineScheduler& RoutineScheduler::Current() {
  assert(g_current && "routine waits need a running engine");
  return *g_current;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  auto h = routine.Release();
  if (!h) return {};
  auto task = std::make_shared<RoutineTask>();
  task->root = h;
  task->leaf = h;
  task->owner = owner;
  h.promise().task = task.get();
  tasks_.push_back(task);
  RoutineHandle handle{task};
  Resume(task);
  return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto t = handle.Task().lock();
  if (!t || t->done) return;
  t->cancelled = true;
  if (!t->running) Finish(*t);
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    auto t = tasks_[i];
    if (t->owner != owner || t->done) continue;
    t->cancelled = true;
    if (!t->running) Finish(*t);
  }
}

void RoutineScheduler::Register(RoutineTask& task, WaitKind kind) {
  task.wait = kind;
  switch (kind) {
    case WaitKind::Seconds:
      task.waitStartUs = gameTimeUs_;
      task.waitMark = frameMark_;
      break;
    case WaitKind::FixedStep: task.waitMark = fixedMark_; break;
    case WaitKind::EndOfFrame: task.waitMark = endMark_; break;
    default: task.waitMark = frameMark_; break;
  }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineTask>& task) {
  task->wait = WaitKind::None;
  task->running = true;
  task->leaf.resume();
  task->running = false;
  if (task->root.done() || task->cancelled) Finish(*task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
  if (task.done) return;
  task.done = true;
  task.predicate = nullptr;
  if (task.root) {
    auto root = std::exchange(task.root, nullptr);
    root.destroy();
  }
}

bool RoutineScheduler::Ready(const RoutineTask& t, WaitKind phase) const {
  if (t.done || t.cancelled || t.running) return false;
  switch (phase) {
    case WaitKind::FixedStep:
      return t.wait == WaitKind::FixedStep && t.waitMark < fixedMark_;
    case WaitKind::EndOfFrame:
      return t.wait == WaitKind::EndOfFrame && t.waitMark < endMark_;
    default: break;
  }
  if (t.waitMark >= frameMark_) return false;  // waits made this frame resume from the next one
  switch (t.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return gameTimeUs_ - t.waitStartUs >= t.waitDurationUs;
    case WaitKind::Until: return !t.predicate || t.predicate();
    case WaitKind::Task: {
      auto a = t.awaited.lock();
      return !a || a->done || a->cancelled;
    }
    default: return false;
  }
}

void RoutineScheduler::ResumeFixed() {
  ++fixedMark_;
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    auto t = tasks_[i];
    if (Ready(*t, WaitKind::FixedStep)) Resume(t);
  }
  Sweep();
}

void RoutineScheduler::ResumeFrame() {
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    auto t = tasks_[i];
    if (Ready(*t, WaitKind::NextFrame)) Resume(t);
  }
  Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++endMark_;
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    auto t = tasks_[i];
    if (Ready(*t, WaitKind::EndOfFrame)) Resume(t);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& t) { return t->done; });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                           [](const auto& t) { return !t->done; }));
}

}  // namespace engine
