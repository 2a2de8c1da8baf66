#include "meta/windows/window_animation.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"

void WindowAnimation::Play() {
  time_ = 0;
  speed = 1;
  playing_ = true;
  fresh_ = true;
  // Its first look at once, so a window never shows a frame at its resting size before popping.
  clip.Apply(*gameObject(), 0, renderer_);
}

void WindowAnimation::Animate(float dt) {
  if (!playing_) return;
  if (unscaledTime) dt = gameObject()->engine().time.unscaledDeltaTime();
  const float from = fresh_ ? -1.0f : time_;
  time_ = fresh_ ? 0 : time_ + dt * speed;  // the frame it starts in shows the first key
  fresh_ = false;
  const float len = clip.Length();
  clip.Apply(*gameObject(), std::min(time_, len), renderer_);
  if (time_ == from) return;  // frozen: no event is sent twice
  // An event may hide the window (and so stop this) or play it again.
  const float to = std::min(time_, len + 1e-6f);
  if (time_ >= len) playing_ = false;
  clip.FireEvents(*gameObject(), from, to);
}

engine::AnimationClip PopClip(float length, const std::string& endMessage) {
  engine::AnimationClip show;
  show.length = length;
  const float settle = std::min(0.35f, length);
  engine::AnimationCurve pop{{{0, 0.6f}, {settle * 0.7f, 1.05f}, {settle, 1}, {length, 1}}};
  show.SetCurve(engine::AnimProperty::ScaleX, pop);
  show.SetCurve(engine::AnimProperty::ScaleY, pop);
  if (!endMessage.empty()) show.AddEvent(length, endMessage);
  return show;
}
