/*
 * Builds the clips a piece plays and wires them into its animator as states, triggers and one
 * boolean. Keys are placed at fractions of each clip's length, so changing a length constant
 * stretches the whole motion with it. Short clips such as the landing bounce hand over to idle,
 * while the clearing and fade-out clips name no following state.
 */
#include "pieces/piece_animations.h"

#include "platform/animation.h"

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimProperty;

namespace {

// An empty curve is left out, so a clip given no alpha keys carries no alpha curve at all.
AnimationClip Clip(const char* name, float length, bool loop, AnimationCurve displayScale, AnimationCurve alpha = {}) {
  AnimationClip clip;
  clip.name = name;
  clip.length = length;
  clip.loop = loop;
  if (!displayScale.keys.empty()) clip.SetCurve(AnimProperty::DisplayScale, std::move(displayScale));
  if (!alpha.keys.empty()) clip.SetCurve(AnimProperty::Alpha, std::move(alpha));
  return clip;
}

}  // namespace

void SetUpPieceAnimator(engine::Animator& a) {
  using namespace piece_anim;
  // With kAppear at 0.25, the scale overshoots to 1.12 at 0.175 s and settles at 1.
  AnimationClip appear = Clip("appear", kAppear, false, {{{0, 0.2f}, {kAppear * 0.7f, 1.12f}, {kAppear, 1}}});
  appear.AddEvent(kAppear, "SetAppeared");
  AnimationClip destroy = Clip("destroy", kDestroy, false, {{{0, 1}, {kDestroy * 0.3f, 1.15f}, {kDestroy, 0.1f}}},
                               {{{0, 1}, {kDestroy, 0}}});
  destroy.AddEvent(kDestroy, "SetAnimationDestroyingFinished");
  a.AddState(appear, "idle");
  a.AddState(Clip("idle", 1, true, {{{0, 1}}}, {{{0, 1}}}));
  a.AddState(destroy);
  a.AddState(Clip("stop", kStop, false, {{{0, 1}, {kStop * 0.4f, 0.88f}, {kStop, 1}}}), "idle");
  // Two beats: with kTip at 0.6, the peaks fall at 0.15 s and 0.45 s.
  a.AddState(Clip("tip", kTip, false, {{{0, 1}, {kTip * 0.25f, 1.18f}, {kTip * 0.5f, 1}, {kTip * 0.75f, 1.18f}, {kTip, 1}}}),
             "idle");
  a.AddState(Clip("disAppear", kDisAppear, false, {{{0, 1}, {kDisAppear, 0.3f}}}, {{{0, 1}, {kDisAppear, 0}}}));
  a.AddState(Clip("package_idle", kPackageIdle, true,
                  {{{0, 1}, {kPackageIdle * 0.5f, 1.06f}, {kPackageIdle, 1}}}));
  for (const char* t : {"appear", "destroy", "stop", "tip", "disAppear"}) a.AddTrigger(t, t);
  a.AddBoolState("package_idle", true, "package_idle");
  a.AddBoolState("package_idle", false, "idle");
  a.SetDefaultState("appear");
  // Only this animator writes a piece's picture scale and alpha: it can rest while idle.
  a.RestWhenConstant(true);
}
