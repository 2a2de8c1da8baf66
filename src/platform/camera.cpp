/*
 * Picks the main camera and converts between pixels and world units around the camera's position.
 * One scale serves both axes: the screen height spans twice orthographicSize. The camera's
 * rotation plays no part.
 */
#include "platform/camera.h"

#include "platform/engine.h"

namespace engine {

Camera* Camera::main() {
  if (!Engine::Exists()) return nullptr;
  for (auto& o : Engine::Get().objects())
    if (o->tag == "MainCamera" && !o->destroyed() && o->activeInHierarchy())
      if (auto* c = o->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector2 size = gameObject()->engine().screenSize();
  // Height 1920 and size 5 give 10 / 1920, so pixel y 1440 lies 480 pixels, or 2.5 units, above
  // the camera.
  const float unitsPerPixel = size.y > 0 ? 2 * orthographicSize / size.y : 0;
  const Vector3 p = transform().position();
  return {p.x + (screen.x - size.x / 2) * unitsPerPixel, p.y + (screen.y - size.y / 2) * unitsPerPixel,
          p.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector2 size = gameObject()->engine().screenSize();
  const float pixelsPerUnit = orthographicSize > 0 ? size.y / (2 * orthographicSize) : 0;
  const Vector3 p = transform().position();
  return {size.x / 2 + (world.x - p.x) * pixelsPerUnit, size.y / 2 + (world.y - p.y) * pixelsPerUnit,
          world.z - p.z};
}

}  // namespace engine
