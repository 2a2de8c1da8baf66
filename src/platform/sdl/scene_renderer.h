#pragma once
// Draws the world's sprites through the main camera, back to front: by
// drawing layer, then order in the layer, then depth (a larger world z is
// farther and drawn first), then creation order.
#include <vector>

#include "platform/math.h"

struct SDL_Renderer;

namespace engine {

class Camera;
class Engine;
class SpriteCache;
class SpriteRenderer;

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, SpriteCache& sprites) : renderer_(renderer), sprites_(sprites) {}

  /// Draws every visible sprite of `engine` as `camera` sees it on a screen of `screen` pixels.
  void Draw(const Engine& engine, const Camera& camera, Vector2 screen);
  /// How many sprites the last Draw handed to the renderer (benchmarks report it).
  int lastDrawCount() const { return drawn_; }

 private:
  struct Item {
    const SpriteRenderer* sprite;
    Vector3 position;
  };
  void DrawOne(const Item& item, const Camera& camera, Vector2 screen, float pixelsPerUnit);

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  std::vector<Item> items_;  // reused between frames
  int drawn_ = 0;
};

}  // namespace engine
