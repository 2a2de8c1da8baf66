#pragma once
// The clearing effects' and obstacle layers' short animations: their names,
// lengths and lifetimes, in one place.
#include <string>

#include "board/layer_clips.h"
#include "platform/animation_clip.h"

namespace effect_anim {
// Pooled effects play one clip named kShow each time they are taken from their pool.
inline const std::string kShow = "show";

constexpr float kStripeShow = 1.0f;      // the beam along a cleared row or column; removed when it ends
constexpr float kBlast = 0.45f;          // the ring of a package blast
constexpr float kBlastLife = 0.6f;       // then the blast goes back to its pool
constexpr float kColorBombHit = 0.4f;    // the sparkle on a piece hit by a colour bomb
constexpr float kColorBombLife = 0.5f;
constexpr float kPieceSplash = 0.3f;     // a plain piece's splash; its end lets the piece go
constexpr float kPieceSplashLife = 0.5f; // longer than the splash, so its end is never cut off
constexpr float kTimeBonusFly = 1.0f;    // the "+5" marker rising off a cleared piece
// The obstacle layers' break belongs to the board.
using layer_anim::kLayerBreak;
using layer_anim::kLayerRemoval;
using layer_anim::LayerBreakClip;

engine::AnimationClip StripeClip();
engine::AnimationClip BlastClip();
engine::AnimationClip ColorBombHitClip();
/// Ends with the message that lets the cleared piece go.
engine::AnimationClip PieceSplashClip();
/// Rises one unit from `fromY` (local) while fading out.
engine::AnimationClip TimeBonusFlyClip(float fromY);
}  // namespace effect_anim
