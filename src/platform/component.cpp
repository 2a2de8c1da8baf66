/*
 * Keeps a component's own switches and passes their effects to the engine, which owns the hook
 * lists and the routine scheduler. Enabling and hook changes also work before the component has an
 * object; stopping routines needs one.
 */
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
  // The lists are refreshed before the callbacks run, and for hidden objects too, since
  // RefreshHooks weighs visibility itself.
  if (object_) object_->engine().RefreshHooks(this);
  if (!object_ || !object_->activeInHierarchy() || destroyed_) return;
  if (enabled && !enabledCalled_) {
    // Set before the call, so a SetEnabled(false) made inside OnEnable still gets its matching
    // OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

void Component::SetHookActive(Hook hook, bool active) {
  // A set bit means stepped out: leaving kHookAnimate (4) while kHookUpdate (2) is already off
  // gives 6.
  const uint8_t off = active ? static_cast<uint8_t>(hooksOff_ & ~hook) : static_cast<uint8_t>(hooksOff_ | hook);
  if (off == hooksOff_) return;
  hooksOff_ = off;
  if (object_) object_->engine().RefreshHooks(this);
}

namespace {
bool CanRunRoutines(const GameObject* object, bool destroyed) {
  if (object && object->activeInHierarchy() && !destroyed) return true;
  Log::Warning("A routine could not be started because " + (object ? object->name : std::string("its object")) +
               " is inactive");
  return false;
}
}  // namespace

RoutineHandle Component::StartRoutine(Routine routine) {
  // A refused start logs a warning and returns an empty handle.
  if (!CanRunRoutines(object_, destroyed_)) return {};
  return object_->engine().scheduler().Start(this, std::move(routine));
}

RoutineHandle Component::StartStepper(bool (*step)(Component&)) {
  if (!CanRunRoutines(object_, destroyed_)) return {};
  return object_->engine().scheduler().StartStepper(this, step);
}

void Component::StopRoutine(const RoutineHandle& handle) { object_->engine().scheduler().Stop(handle); }

void Component::StopAllRoutines() { object_->engine().scheduler().StopOwnedBy(this); }

}  // namespace engine
