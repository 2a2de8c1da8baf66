#pragma once
// Records the world's sprites as the main camera sees them, back to front:
// by drawing layer, then order in the layer, then depth (a larger world z is
// farther and drawn first), then creation order.
#include <vector>

#include "platform/math.h"

namespace engine {

class Camera;
class Engine;
class SpriteCache;
class SpriteRenderer;
struct DrawList;

class SceneRenderer {
 public:
  explicit SceneRenderer(SpriteCache& sprites) : sprites_(sprites) {}

  /// Appends every visible sprite of `engine` to `out`, for a screen of `screen` pixels.
  void Record(const Engine& engine, const Camera& camera, Vector2 screen, DrawList& out);

 private:
  struct Item {
    const SpriteRenderer* sprite;
    Vector3 position;
  };
  void RecordOne(const Item& item, Vector3 camera, Vector2 screen, float pixelsPerUnit, DrawList& out);

  SpriteCache& sprites_;
  std::vector<Item> items_;  // reused between frames
};

}  // namespace engine
