/*
 * Plays clips on a game object, one at a time. Play points at a stored clip, sets the time to zero
 * and marks it fresh; each Animate call then advances the time, writes the clip's values and sends
 * the events just passed. The fresh mark makes the first frame show time 0 and include events
 * there. Animation stops when a clip ends, while Animator moves to the next state and also enters
 * states by trigger or boolean.
 */
#include "platform/animation.h"

#include <cmath>

#include "platform/game_object.h"

namespace engine {

// ---- Animation -------------------------------------------------------------

void Animation::AddClip(AnimationClip clip, const std::string& name) {
  clip.name = name;
  // Adding a name again replaces the clip in place, so a pointer to the one now playing stays
  // valid.
  clips_[name] = std::move(clip);
}

// Restarts the clip even if it is already playing. An unknown name returns false and leaves the
// current clip running.
bool Animation::Play(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) return false;
  playing_ = name;
  current_ = &it->second;
  time_ = 0;
  fresh_ = true;
  return true;
}

void Animation::Animate(float dt) {
  if (!current_) return;
  const AnimationClip& clip = *current_;
  const float from = fresh_ ? -1.0f : time_;
  time_ = fresh_ ? 0 : time_ + dt;  // the frame Play was called in shows the first key
  fresh_ = false;
  const float len = clip.Length();
  float t = time_;
  // A looping clip of 1 s at time 2.3 shows 0.3.
  if (clip.loop && len > 0 && time_ >= len) t = std::fmod(time_, len);
  clip.Apply(*gameObject(), std::min(t, len), renderer_);
  clip.FireEvents(*gameObject(), from, clip.loop ? t : std::min(time_, len + 1e-6f));
  // An event may have started another clip, which this Stop must not end.
  if (!clip.loop && time_ >= len && current_ == &clip) Stop();
}

// ---- Animator --------------------------------------------------------------

void Animator::AddState(AnimationClip clip, std::string next) {
  // Copied first, because the clip is moved away on the next line.
  std::string name = clip.name;
  State st{std::move(clip), std::move(next), false};
  st.timeless = st.clip.Timeless();
  st.length = st.clip.Length();
  // A clip with more than eight curves is not cached and goes through Apply each frame.
  if (st.timeless && !st.clip.curves.empty() && st.clip.curves.size() <= State::kMaxConstants) {
    for (auto& b : st.clip.curves) st.constants[st.constantCount++] = {b.property, b.curve.Evaluate(0)};
  }
  states_[name] = std::move(st);
  // The first state added is the default until SetDefaultState names another.
  if (default_.empty()) default_ = name;
}

void Animator::AddTrigger(const std::string& trigger, const std::string& state) { triggers_[trigger] = state; }

void Animator::AddBoolState(const std::string& param, bool value, const std::string& state) {
  boolStates_[param][value] = state;
}

void Animator::SetDefaultState(const std::string& state) { default_ = state; }

void Animator::Play(const std::string& state) {
  auto target = states_.find(state);
  if (target == states_.end()) return;
  // A clip cut short still sends its remaining events, so whoever waits for its end goes on.
  if (current_ && !current_->clip.loop && !fresh_) {
    const AnimationClip& clip = current_->clip;
    // Taken before time_ jumps past the end, so that the remaining events are counted from where
    // playback stood.
    const float from = time_;
    time_ = clip.Length() + 1;  // marks the old state as done if an event re-enters Play
    clip.FireEvents(*gameObject(), from, clip.Length() + 1e-6f);
  }
  // Set after the old events have gone out, so the state asked for here wins over one that an
  // event entered.
  state_ = target->first;
  current_ = &target->second;
  time_ = 0;
  fresh_ = true;
  // Wakes an animator that was resting in a constant state.
  if (!HookActive(kHookAnimate)) SetHookActive(kHookAnimate, true);
}

void Animator::SetTrigger(const std::string& name) {
  lastTrigger_ = name;
  if (auto it = triggers_.find(name); it != triggers_.end()) Play(it->second);
}

void Animator::ResetTrigger(const std::string& name) {
  if (lastTrigger_ == name) lastTrigger_.clear();
}

void Animator::SetBool(const std::string& name, bool value) {
  // The first call counts as a change even for false, so it can enter the state tied to false.
  const bool changed = !bools_.count(name) || bools_[name] != value;
  bools_[name] = value;
  if (!changed) return;
  if (auto it = boolStates_.find(name); it != boolStates_.end())
    if (auto s = it->second.find(value); s != it->second.end()) Play(s->second);
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

void Animator::OnEnable() {
  if (!HookActive(kHookAnimate)) SetHookActive(kHookAnimate, true);
  // Enabling again keeps the state already entered; only an animator that never had one takes the
  // default.
  if (state_.empty() && !default_.empty()) Play(default_);
}

void Animator::Animate(float dt) {
  if (!current_) return;
  const State& st = *current_;
  const AnimationClip& clip = st.clip;
  const float from = fresh_ ? -1.0f : time_;
  time_ = fresh_ ? 0 : time_ + dt;
  fresh_ = false;
  const float len = st.length;
  if (st.constantCount > 0) {  // timeless: the same values at every time, and no events
    for (size_t i = 0; i < st.constantCount; ++i)
      AnimationClip::ApplyValue(*gameObject(), st.constants[i].property, st.constants[i].value, renderer_);
    // Constant values still last for the clip's length: one of 2 s with a next state moves on at 2
    // s. Resting is allowed only where no move can follow.
    if (!clip.loop && time_ >= len && !st.next.empty()) Play(st.next);
    else if (restWhenConstant_ && (clip.loop || st.next.empty())) SetHookActive(kHookAnimate, false);
    return;
  }
  float t = time_;
  if (clip.loop && len > 0 && time_ >= len) t = st.timeless ? 0 : std::fmod(time_, len);
  clip.Apply(*gameObject(), std::min(t, len), renderer_);
  if (clip.events.empty()) {  // nothing can change the state under us
    if (!clip.loop && time_ >= len && !st.next.empty()) Play(st.next);
    return;
  }
  // An event can destroy the object and this animator with it, so expiry is tested before any
  // member is read.
  auto self = gameObject()->weak_from_this();
  clip.FireEvents(*gameObject(), from, clip.loop ? t : std::min(time_, len + 1e-6f));
  if (self.expired() || current_ != &st) return;  // an event changed the state
  if (!clip.loop && time_ >= len && !st.next.empty()) Play(st.next);
}

}  // namespace engine
