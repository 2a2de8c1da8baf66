/*
 * Tests a world point against one collider's shape, and searches the live colliders for the
 * frontmost hit.
 */
#include "platform/collider2d.h"

#include <cmath>

#include "platform/engine.h"

namespace engine {

bool Collider2D::OverlapPoint(Vector2 world) const {
  const Vector3 centre3 = transform().TransformPoint(Vector3(offset));
  const Vector3 scale = transform().lossyScale();
  const Vector2 d = world - centre3.xy();
  if (shape == Shape::Circle) {
    // The larger scale keeps the circle round: radius 0.5 at scale (2, -3) becomes 1.5.
    const float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return d.x * d.x + d.y * d.y <= r * r;
  }
  // Rotation is ignored, and points on the edge count as inside.
  return std::fabs(d.x) <= size.x * std::fabs(scale.x) / 2 && std::fabs(d.y) <= size.y * std::fabs(scale.y) / 2;
}

Collider2D* Collider2D::OverlapPointAll(Vector2 world) {
  if (!Engine::Exists()) return nullptr;
  Collider2D* best = nullptr;
  float bestZ = 0;
  const GameObject* previous = nullptr;
  Engine::Get().ForEachLive<Collider2D>([&](Collider2D* c) {
    GameObject* o = c->gameObject();
    // This relies on an object's colliders being visited consecutively. A disabled first collider
    // still hides the later ones.
    if (o == previous) return;  // an object answers with its first collider only
    previous = o;
    if (!o->activeInHierarchy() || !c->isActiveAndEnabled() || !c->OverlapPoint(world)) return;
    const float z = o->transform().position().z;
    if (!best || z < bestZ) {
      best = c;
      bestZ = z;
    }
  });
  return best;
}

}  // namespace engine
