#pragma once
// Clips built from time/value keys, with events that send a named message to
// the animated object when playback passes their time.
#include <string>
#include <vector>

#include "platform/math.h"

namespace engine {

class GameObject;
class SpriteRenderer;

/// Keys with flat tangents: between two keys the value eases in and out.
struct AnimationCurve {
  struct Key { float time; float value; };
  std::vector<Key> keys;
  float Evaluate(float t) const;
};

enum class AnimProperty { PositionX, PositionY, PositionZ, ScaleX, ScaleY, Rotation, Alpha, DisplayScale };

struct AnimationEvent {
  float time;
  std::string message;  // sent with GameObject::SendMessage
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds; 0 takes the last key or event
  bool loop = false;
  struct Binding { AnimProperty property; AnimationCurve curve; };
  std::vector<Binding> curves;
  std::vector<AnimationEvent> events;

  void SetCurve(AnimProperty property, AnimationCurve curve);
  void AddEvent(float time, std::string message) { events.push_back({time, std::move(message)}); }
  float Length() const;
  /// No keys that change and no events: every time of the clip looks the same.
  bool Timeless() const;
  /// Writes the curves' values at time t onto the object (local position, scale, rotation, alpha).
  void Apply(GameObject& target, float t) const;
  /// The same, with the object's renderer remembered in `renderer` (looked up while empty),
  /// for a caller that applies a clip every frame.
  void Apply(GameObject& target, float t, SpriteRenderer*& renderer) const;
  /// Writes one property's value onto the object.
  static void ApplyValue(GameObject& target, AnimProperty property, float value, SpriteRenderer*& renderer);
  /// Sends the messages of events in (from, to]; from < 0 includes events at time 0.
  void FireEvents(GameObject& target, float from, float to) const;
};

}  // namespace engine
