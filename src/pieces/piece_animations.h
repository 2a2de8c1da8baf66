#pragma once
// The piece's animation clips: their names, lengths and end events, in one place.
namespace engine {
class Animator;
}

namespace piece_anim {
constexpr float kAppear = 0.25f;      // the pop of a new or converted piece; ends with SetAppeared
constexpr float kDestroy = 0.3f;      // shrink and fade; ends with SetAnimationDestroyingFinished
constexpr float kStop = 0.2f;         // the landing bounce
constexpr float kTip = 0.6f;          // the hint pulse
constexpr float kDisAppear = 0.5f;    // the fade-out of a reshuffle
constexpr float kPackageIdle = 0.8f;  // the wobble of packages and ingredients (loops)
}  // namespace piece_anim

/// Adds the piece's states, triggers and boolean to its animator; "appear" is the first state.
void SetUpPieceAnimator(engine::Animator& animator);
