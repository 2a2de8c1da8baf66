#pragma once
// The scrolling view of the level map, on the main camera.
#include "platform/component.h"
#include "platform/math.h"

class MapCamera : public engine::Component {
 public:
  /// The map's rectangle in world units; empty (zero size) means no limits yet.
  engine::Rect Bounds;
  /// Moves the view, kept inside Bounds, at the view's own depth.
  void SetPosition(engine::Vector2 position);
};
