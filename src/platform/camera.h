#pragma once
// An orthographic camera: its size is half the visible height in world units.
#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color background = {0.1f, 0.1f, 0.15f, 1};

  /// The first active camera whose object is tagged "MainCamera".
  static Camera* main();

  /// Screen pixels (origin lower left) to a world point; z keeps the screen z.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace engine
