#pragma once
// The break of an obstacle layer: its clip and how long a hit layer stays.
#include <string>

#include "platform/animation_clip.h"

namespace layer_anim {
constexpr float kLayerBreak = 0.5f;    // a wire, solid or thriving layer breaking (removed at 1.5 s)
constexpr float kLayerRemoval = 1.5f;  // a hit layer stays this long before it is removed

/// The break of an obstacle layer, under the layer's own state name.
engine::AnimationClip LayerBreakClip(const std::string& name);
}  // namespace layer_anim
