/*
 * Builds the clip that swells, shrinks and fades a breaking layer.
 */
#include "board/layer_clips.h"

namespace layer_anim {

engine::AnimationClip LayerBreakClip(const std::string& name) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.length = kLayerBreak;
  // Keys are time and value: scale peaks at 1.1 after 0.15 s, then falls to 0.2 at 0.5 s.
  clip.SetCurve(engine::AnimProperty::DisplayScale, {{{0, 1}, {kLayerBreak * 0.3f, 1.1f}, {kLayerBreak, 0.2f}}});
  clip.SetCurve(engine::AnimProperty::Alpha, {{{0, 1}, {kLayerBreak, 0}}});
  return clip;
}

}  // namespace layer_anim
