#pragma once
// Point tests for what lies under the pointer: an axis-aligned box or a
// circle centred on the object (scaled with it).
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class Collider2D final : public Component {  // final: the engine lists colliders by their exact type
 public:
  enum class Shape { Box, Circle };
  Shape shape = Shape::Box;
  Vector2 size = {1, 1};   // box size
  float radius = 0.5f;     // circle radius
  Vector2 offset;

  bool OverlapPoint(Vector2 world) const;

  /// The active collider containing the point that is nearest the camera
  /// (smallest world z; among equals, the one created first); null when none.
  static Collider2D* OverlapPointAll(Vector2 world);
};

}  // namespace engine
