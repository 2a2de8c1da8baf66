/*
 * Turns keys into values on an object and events into messages. A player calls Apply for the
 * current time, which evaluates each curve and writes the result to the transform or the sprite
 * renderer, then FireEvents for the stretch since the last frame. Clips keep no playback position;
 * that belongs to the caller.
 */
#include "platform/animation_clip.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/sprite_renderer.h"

namespace engine {

// Keys must be in ascending time order. Times outside them hold the first or last value, and a
// curve without keys gives 0.
float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (t > b.time) continue;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float s = (t - a.time) / span;
    // From 0 to 10 over 1 s, time 0.25 gives about 1.56 and time 0.5 gives 5.
    return a.value + (b.value - a.value) * (s * s * (3 - 2 * s));  // flat tangents at both keys
  }
  return keys.back().value;
}

// Keeps one curve per property, so a second call replaces the first.
void AnimationClip::SetCurve(AnimProperty property, AnimationCurve curve) {
  for (auto& b : curves)
    if (b.property == property) {
      b.curve = std::move(curve);
      return;
    }
  curves.push_back({property, std::move(curve)});
}

float AnimationClip::Length() const {
  // A set length wins even when keys or events lie beyond it.
  if (length > 0) return length;
  float end = 0;
  for (auto& b : curves)
    if (!b.curve.keys.empty()) end = std::max(end, b.curve.keys.back().time);
  for (auto& e : events) end = std::max(end, e.time);
  return end;
}

bool AnimationClip::Timeless() const {
  if (!events.empty()) return false;
  for (auto& b : curves)
    if (b.curve.keys.size() > 1) return false;
  return true;
}

void AnimationClip::Apply(GameObject& target, float t) const {
  SpriteRenderer* renderer = nullptr;
  Apply(target, t, renderer);
}

void AnimationClip::Apply(GameObject& target, float t, SpriteRenderer*& renderer) const {
  for (auto& b : curves) ApplyValue(target, b.property, b.curve.Evaluate(t), renderer);
}

void AnimationClip::ApplyValue(GameObject& target, AnimProperty property, float v, SpriteRenderer*& renderer) {
  Transform& tr = target.transform();
  switch (property) {
    case AnimProperty::PositionX: tr.localPosition.x = v; break;
    case AnimProperty::PositionY: tr.localPosition.y = v; break;
    case AnimProperty::PositionZ: tr.localPosition.z = v; break;
    case AnimProperty::ScaleX: tr.localScale.x = v; break;
    case AnimProperty::ScaleY: tr.localScale.y = v; break;
    case AnimProperty::Rotation: tr.localRotation = v; break;
    case AnimProperty::Alpha:
    case AnimProperty::DisplayScale:
      // Looked up only when a curve needs it; without a renderer these two properties are skipped.
      if (!renderer) renderer = target.GetComponent<SpriteRenderer>();
      if (!renderer) break;
      if (property == AnimProperty::Alpha) renderer->color.a = v;
      else renderer->displayScale = v;
      break;
  }
}

void AnimationClip::FireEvents(GameObject& target, float from, float to) const {
  // A message may destroy the target, so this is checked before each event.
  auto self = target.weak_from_this();
  for (auto& e : events) {
    if (self.expired()) return;
    // The start is excluded and the end included, so an event at 0.2 fires in the step from 0.1 to
    // 0.2 and not again in the next.
    if ((e.time > from && e.time <= to) || (from < 0 && e.time <= 0 && to >= 0)) target.SendMessage(e.message);
  }
}

}  // namespace engine
