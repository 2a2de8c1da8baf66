/*
 * Builds the effects' clips from keyframes of time and value. The scaling effects share one helper
 * that sets a scale and an alpha curve, while the marker that rises sets its position curve
 * itself.
 */
#include "pieces/effects/effect_clips.h"

namespace effect_anim {
namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimProperty;

AnimationClip Clip(const std::string& name, float length, AnimationCurve scale, AnimationCurve alpha) {
  AnimationClip clip;
  clip.name = name;
  clip.length = length;
  clip.SetCurve(AnimProperty::DisplayScale, std::move(scale));
  clip.SetCurve(AnimProperty::Alpha, std::move(alpha));
  return clip;
}

}  // namespace

// With a one-second show, the scale peaks at 1.05 after 0.15 s and eases to 0.9 by the end.
AnimationClip StripeClip() {
  // The beam flashes in at full length and thins out.
  return Clip(kShow, kStripeShow, {{{0, 0.6f}, {kStripeShow * 0.15f, 1.05f}, {kStripeShow, 0.9f}}},
              {{{0, 1}, {kStripeShow * 0.4f, 0.9f}, {kStripeShow, 0}}});
}

AnimationClip BlastClip() {
  return Clip(kShow, kBlast, {{{0, 0.3f}, {kBlast, 1.1f}}}, {{{0, 1}, {kBlast * 0.5f, 0.9f}, {kBlast, 0}}});
}

AnimationClip ColorBombHitClip() {
  return Clip(kShow, kColorBombHit, {{{0, 0.5f}, {kColorBombHit, 1.2f}}}, {{{0, 1}, {kColorBombHit, 0}}});
}

AnimationClip PieceSplashClip() {
  AnimationClip clip = Clip(kShow, kPieceSplash, {{{0, 0.4f}, {kPieceSplash, 1.2f}}},
                            {{{0, 1}, {kPieceSplash * 0.5f, 0.8f}, {kPieceSplash, 0}}});
  // Fires at the clip's last moment, 0.3 s in. ItemAnimEvents compares this exact text, so both
  // must change together.
  clip.AddEvent(kPieceSplash, "SetAnimationDestroyingFinished");
  return clip;
}

// The start height is baked into the keys, so each height needs its own clip.
AnimationClip TimeBonusFlyClip(float fromY) {
  AnimationClip clip;
  clip.name = "5secfly";
  clip.length = kTimeBonusFly;
  clip.SetCurve(AnimProperty::PositionY, {{{0, fromY}, {kTimeBonusFly, fromY + 1}}});
  clip.SetCurve(AnimProperty::Alpha, {{{0, 1}, {kTimeBonusFly * 0.6f, 1}, {kTimeBonusFly, 0}}});
  return clip;
}

}  // namespace effect_anim
