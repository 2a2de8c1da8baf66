#pragma once
// The base of every behaviour attached to a GameObject, with the hooks the
// engine calls. Hooks run only while the component is enabled and its object
// is active in the hierarchy (Awake once, when the object first becomes active).
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/routine.h"

namespace engine {

class GameObject;
class Transform;
class Component;

/// The per-frame hooks a component class overrides: the frame visits only those.
enum Hook : uint8_t {
  kHookFixedUpdate = 1 << 0,
  kHookUpdate = 1 << 1,
  kHookAnimate = 1 << 2,
  kHookLateUpdate = 1 << 3,
};

/// The frame hooks T overrides, found from the class at compile time (an override the
/// check cannot see, a private one, counts as overriding).
template <typename T>
constexpr uint8_t HooksOf() {
  uint8_t hooks = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
    hooks |= kHookFixedUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
    hooks |= kHookUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Animate), void (Component::*)(float)>; })
    hooks |= kHookAnimate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
    hooks |= kHookLateUpdate;
  return hooks;
}

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return object_; }
  /// Its place among its object's components.
  uint32_t index() const { return index_; }
  Transform& transform() const;

  /// A disabled component gets no hooks and keeps no routines.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Takes the component out of (false) or back into (true) the frame's calls of `hook`, one
  /// of the hooks its class overrides, for as long as it has nothing to do there: the frame
  /// then does not visit it at all. It rejoins in scene order, in time for the next pass of
  /// that hook (the current pass too, if it has not come to it yet). The choice is kept
  /// while the component is disabled or hidden; enabling or showing it does not undo it.
  void SetHookActive(Hook hook, bool active);
  /// False while SetHookActive(hook, false) holds.
  bool HookActive(Hook hook) const { return (hooksOff_ & hook) == 0; }

  /// Starts a routine on this component; it runs at once up to its first wait
  /// and ends when this object is hidden or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  /// Runs `step(*this)` at once and then after every fixed step, in start order with the
  /// routines waiting for one, until it returns false: what a routine looping over
  /// `co_await FixedStep()` does, without its coroutine. Stopped like a routine.
  RoutineHandle StartStepper(bool (*step)(Component&));
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// A named message (an animation event, GameObject::SendMessage). True when handled.
  virtual bool OnMessage(std::string_view /*name*/) { return false; }
  /// Engine use: animations advance here, after the frame's routines.
  virtual void Animate(float /*deltaSeconds*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class RoutineScheduler;
  GameObject* object_ = nullptr;
  std::vector<Component*>* typeList_ = nullptr;  // the engine's list of its type's components
  uint32_t routines_ = 0;  // routines it owns that have not ended
  uint32_t index_ = 0;  // place among its object's components, which never move
  uint8_t hooks_ = 0;   // the frame hooks its class overrides (Hook bits)
  uint8_t hooksOff_ = 0;  // hooks it has stepped out of (SetHookActive)
  uint8_t listed_ = 0;    // the engine's hook lists it is in: started, enabled, shown and not stepped out
  bool enabled_ = true;
  bool objectActive_ = false;  // a copy of its object's activeInHierarchy, read by the frame's loops
  bool awoken_ = false;
  bool started_ = false;
  bool startListed_ = false;   // in the engine's list of those to start
  bool startLeaving_ = false;  // found unable to start by the last walk of that list: leaves it after the walk
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyed_ = false;
};

}  // namespace engine
