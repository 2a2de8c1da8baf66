#pragma once
// Animation: clips registered at run time by name and played one at a time.
// Animator: named states (clips) entered by triggers, booleans and integers.
#include <map>
#include <string>

#include "platform/animation_clip.h"
#include "platform/component.h"

namespace engine {

class Animation : public Component {
 public:
  void AddClip(AnimationClip clip, const std::string& name);
  bool Play(const std::string& name);
  void Stop() {
    playing_.clear();
    current_ = nullptr;
  }
  bool isPlaying() const { return !playing_.empty(); }
  bool IsPlaying(const std::string& name) const { return playing_ == name; }
  void Animate(float dt) override;

 private:
  std::map<std::string, AnimationClip> clips_;
  std::string playing_;
  const AnimationClip* current_ = nullptr;  // the clip named playing_ (map nodes stay put)
  SpriteRenderer* renderer_ = nullptr;       // the object's renderer, once found
  float time_ = 0;
  bool fresh_ = false;
};

class Animator : public Component {
 public:
  /// A state plays a clip; when a clip that does not loop ends, the state moves to `next`
  /// (empty: stays on its last frame). A clip cut short by another state still sends
  /// the events it had left.
  void AddState(AnimationClip clip, std::string next = {});
  /// SetTrigger(trigger) enters `state`.
  void AddTrigger(const std::string& trigger, const std::string& state);
  /// SetBool(param, value) enters `state`.
  void AddBoolState(const std::string& param, bool value, const std::string& state);
  void SetDefaultState(const std::string& state);

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const;
  void Play(const std::string& state);

  /// Lets the animator rest in a state that holds constant values once it has written them:
  /// the frame stops calling it until another state is entered or it is enabled again, and its
  /// state time stands still meanwhile. Only for an object whose animated properties nothing
  /// else writes: otherwise a constant state is written again every frame, over other writes.
  void RestWhenConstant(bool rest) { restWhenConstant_ = rest; }

  const std::string& currentState() const { return state_; }
  float stateTime() const { return time_; }
  /// Last trigger set (even when no state answers it), for tests and debugging.
  const std::string& lastTrigger() const { return lastTrigger_; }

  void OnEnable() override;
  void Animate(float dt) override;

 private:
  struct State {
    AnimationClip clip;
    std::string next;
    bool timeless = false;  // the clip looks the same at every time
    float length = 0;       // the clip's length, taken once
    // A timeless clip's values, in the clip's order, kept beside the state so that
    // holding it each frame reads no keys (used while constantCount > 0).
    struct Constant { AnimProperty property; float value; };
    static constexpr size_t kMaxConstants = 8;
    Constant constants[kMaxConstants] = {};
    size_t constantCount = 0;
  };
  std::map<std::string, State> states_;
  const State* current_ = nullptr;     // the state named state_, resolved when it is entered
  SpriteRenderer* renderer_ = nullptr; // the object's renderer, once found
  std::map<std::string, std::string> triggers_;
  std::map<std::string, std::map<bool, std::string>> boolStates_;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::string default_;
  std::string state_;
  std::string lastTrigger_;
  float time_ = 0;
  bool fresh_ = false;
  bool restWhenConstant_ = false;
};

}  // namespace engine
