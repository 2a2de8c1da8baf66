#pragma once
// The base of every behaviour attached to a GameObject, with the hooks the
// engine calls. Hooks run only while the component is enabled and its object
// is active in the hierarchy (Awake once, when the object first becomes active).
#include <string_view>

#include "platform/routine.h"

namespace engine {

class GameObject;
class Transform;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return object_; }
  Transform& transform() const;

  /// A disabled component gets no hooks and keeps no routines.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Starts a routine on this component; it runs at once up to its first wait
  /// and ends when this object is hidden or destroyed.
  RoutineHandle StartRoutine(Routine routine);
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
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyed_ = false;
};

}  // namespace engine
