#pragma once
// A window's own animation: one clip played on the window object at a speed
// that can be changed while it plays. The continue offer freezes its banner
// (speed 0) while the player decides, and lets it run on (speed 1) when the
// player gives up or continues. The clip's events are sent to the window as
// messages, so its last event can be "OnFinished".
#include <string>

#include "platform/animation_clip.h"
#include "platform/component.h"

class WindowAnimation : public engine::Component {
 public:
  engine::AnimationClip clip;
  /// Game seconds of clip per game second: 1 plays, 0 freezes.
  float speed = 1;
  /// Plays on real seconds, so a window opened over the paused game (time stopped) still opens.
  bool unscaledTime = false;

  /// From the start of the clip, at speed 1.
  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  /// Where playback stands in the clip, in seconds.
  float time() const { return time_; }

  void Animate(float dt) override;
  void OnDisable() override { playing_ = false; }

 private:
  engine::SpriteRenderer* renderer_ = nullptr;
  float time_ = 0;
  bool playing_ = false;
  bool fresh_ = false;
};

/// The short pop a window opens with: from 60 % to a little over full size and back,
/// then still until `length`, where the event `endMessage` (if any) is sent.
engine::AnimationClip PopClip(float length, const std::string& endMessage = "OnFinished");
