#include "platform/component.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && objectActive_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled && object_) object_->engine().NoteStartable();
  if (!object_ || !object_->activeInHierarchy() || destroyed_) return;
  if (enabled && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_ || !object_->activeInHierarchy() || destroyed_) {
    Log::Warning("A routine could not be started because " + (object_ ? object_->name : std::string("its object")) +
                 " is inactive");
    return {};
  }
  return object_->engine().scheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { object_->engine().scheduler().Stop(handle); }

void Component::StopAllRoutines() { object_->engine().scheduler().StopOwnedBy(this); }

}  // namespace engine
