#include "platform/routine_scheduler.h"

#include <algorithm>
#include <cassert>

#include "platform/component.h"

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
  task->seq = nextSeq_++;
  h.promise().task = task.get();
  if (owner) ++owner->routines_;
  tasks_.push_back(task);
  RoutineHandle handle{task};
  Resume(*task);
  return handle;
}

RoutineHandle RoutineScheduler::StartStepper(Component* owner, bool (*step)(Component&)) {
  if (!owner || !step) return {};
  auto task = std::make_shared<RoutineTask>();
  task->owner = owner;
  task->seq = nextSeq_++;
  task->step = step;
  ++owner->routines_;
  tasks_.push_back(task);
  RoutineHandle handle{task};
  task->running = true;
  const bool more = step(*owner);
  task->running = false;
  if (!more || task->cancelled) Finish(*task);
  else steppers_.push_back({task->seq, fixedMark_, owner, step, task.get()});
  return handle;
}

bool RoutineScheduler::RunStepper(size_t i) {
  // The steppers' owners are all over the heap: ask for those a few steps on ahead.
  if (i + 4 < steppers_.size()) {
    const Component* ahead = steppers_[i + 4].owner;
    __builtin_prefetch(ahead);
    __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
  }
  Stepper& s = steppers_[i];
  if (!s.step || s.mark >= fixedMark_) return s.step != nullptr;
  s.mark = fixedMark_;
  RoutineTask* task = s.task;
  bool (*step)(Component&) = s.step;
  task->running = true;
  const bool more = step(*s.owner);  // may start steppers: s may move
  task->running = false;
  if (!more || task->cancelled) Finish(*task);
  return !task->done;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto t = handle.Task().lock();
  if (!t || t->done) return;
  t->cancelled = true;
  if (!t->running) Finish(*t);
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  if (owner && owner->routines_ == 0) return;  // the common case: nothing to look for
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask* t = tasks_[i].get();
    if (t->owner != owner || t->done) continue;
    t->cancelled = true;
    if (!t->running) Finish(*t);
  }
}

void RoutineScheduler::SetWait(RoutineTask& task, WaitKind kind) {
  if (task.wait != WaitKind::None) --waiting_[static_cast<size_t>(task.wait)];
  task.wait = kind;
  if (kind != WaitKind::None) ++waiting_[static_cast<size_t>(kind)];
}

void RoutineScheduler::Register(RoutineTask& task, WaitKind kind) {
  SetWait(task, kind);
  switch (kind) {
    case WaitKind::Seconds:
      task.waitStartUs = gameTimeUs_;
      task.waitMark = frameMark_;
      break;
    case WaitKind::FixedStep: task.waitMark = fixedMark_; break;
    case WaitKind::EndOfFrame: task.waitMark = endMark_; break;
    default: task.waitMark = frameMark_; break;
  }
  if (kind == WaitKind::FixedStep) fixedWaiters_.push_back(&task);
  else if (kind != WaitKind::EndOfFrame && kind != WaitKind::None) frameWaiters_.push_back(&task);
}

void RoutineScheduler::Resume(RoutineTask& task) {
  SetWait(task, WaitKind::None);
  task.running = true;
  task.leaf.resume();
  task.running = false;
  if (task.root.done() || task.cancelled) Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
  if (task.done) return;
  task.done = true;
  anyFinished_ = true;
  SetWait(task, WaitKind::None);
  if (task.owner) --task.owner->routines_;
  if (task.step) {  // its place among the steppers, found by start order
    auto it = std::lower_bound(steppers_.begin(), steppers_.end(), task.seq,
                               [](const Stepper& s, uint64_t seq) { return s.seq < seq; });
    if (it != steppers_.end() && it->seq == task.seq) it->step = nullptr;
  }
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

void RoutineScheduler::ResumePhase(WaitKind phase) {
  // Tasks started by the ones resumed here wait for a later pass; a task stays alive
  // until the sweep, so a plain pointer to it holds through its own resume.
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineTask* t = tasks_[i].get();
    if (Ready(*t, phase)) Resume(*t);
  }
  Sweep();
}

void RoutineScheduler::ResumeList(std::vector<RoutineTask*>& list, WaitKind phase) {
  // Those registering during the pass wait for a later one (their mark is this pass's),
  // as do tasks started during it; ready ones go in start order, as a walk of all would.
  batch_.clear();
  batch_.swap(list);
  auto bySeq = [](const RoutineTask* a, const RoutineTask* b) { return a->seq < b->seq; };
  if (!std::is_sorted(batch_.begin(), batch_.end(), bySeq)) std::sort(batch_.begin(), batch_.end(), bySeq);
  const bool fixed = phase == WaitKind::FixedStep;
  // The steppers go in the same walk by start order; those started during it come after
  // every one here and wait for the next pass.
  size_t stepper = 0;
  const size_t steppers = fixed ? steppers_.size() : 0;
  for (RoutineTask* t : batch_) {
    while (stepper < steppers && steppers_[stepper].seq < t->seq) RunStepper(stepper++);
    if (Ready(*t, phase)) {
      Resume(*t);
    } else if (!t->done && t->wait != WaitKind::None && t->wait != WaitKind::EndOfFrame &&
               (t->wait == WaitKind::FixedStep) == fixed) {
      list.push_back(t);  // still waiting
    }
  }
  while (stepper < steppers) RunStepper(stepper++);
  batch_.clear();
  Sweep();
}

void RoutineScheduler::ResumeFixed() {
  ++fixedMark_;
  if (waiting_[static_cast<size_t>(WaitKind::FixedStep)] > 0 || !steppers_.empty())
    ResumeList(fixedWaiters_, WaitKind::FixedStep);
  else Sweep();
}

void RoutineScheduler::ResumeFrame() {
  const bool any = waiting_[static_cast<size_t>(WaitKind::NextFrame)] + waiting_[static_cast<size_t>(WaitKind::Seconds)] +
                       waiting_[static_cast<size_t>(WaitKind::Until)] + waiting_[static_cast<size_t>(WaitKind::Task)] >
                   0;
  if (any) ResumeList(frameWaiters_, WaitKind::NextFrame);
  else Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++endMark_;
  if (waiting_[static_cast<size_t>(WaitKind::EndOfFrame)] > 0) ResumePhase(WaitKind::EndOfFrame);
  else Sweep();
}

void RoutineScheduler::Sweep() {
  if (!anyFinished_) return;
  anyFinished_ = false;
  auto ended = [](const RoutineTask* t) { return t->done; };
  std::erase_if(fixedWaiters_, ended);
  std::erase_if(frameWaiters_, ended);
  std::erase_if(steppers_, [](const Stepper& s) { return s.step == nullptr; });
  std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& t) { return t->done; });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                           [](const auto& t) { return !t->done; }));
}

}  // namespace engine
