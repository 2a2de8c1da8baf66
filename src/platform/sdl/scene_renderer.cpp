#include "platform/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_color.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sprite_renderer.h"

namespace engine {

void SceneRenderer::Draw(const Engine& engine, const Camera& camera, Vector2 screen) {
  drawn_ = 0;
  if (camera.orthographicSize <= 0 || screen.y <= 0) return;
  items_.clear();
  for (const auto& o : engine.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    for (const auto& c : o->components()) {
      const auto* s = dynamic_cast<const SpriteRenderer*>(c.get());
      if (!s || !s->enabled() || s->sprite.empty() || s->color.a <= 0) continue;
      items_.push_back({s, o->transform().position()});
    }
  }
  // Stable: what is left equal keeps the order of creation (objects() is in creation order).
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.sprite->sortingLayer != b.sprite->sortingLayer) return a.sprite->sortingLayer < b.sprite->sortingLayer;
    if (a.sprite->sortingOrder != b.sprite->sortingOrder) return a.sprite->sortingOrder < b.sprite->sortingOrder;
    return a.position.z > b.position.z;  // farther first
  });
  const float pixelsPerUnit = screen.y / (2 * camera.orthographicSize);
  for (const Item& item : items_) DrawOne(item, camera, screen, pixelsPerUnit);
}

void SceneRenderer::DrawOne(const Item& item, const Camera& camera, Vector2 screen, float pixelsPerUnit) {
  const SpriteRenderer& s = *item.sprite;
  const Transform& t = s.transform();
  const Vector3 scale = t.lossyScale();
  const float sx = scale.x * s.displayScale, sy = scale.y * s.displayScale;
  if (sx == 0 || sy == 0) return;
  float unitsW = 0, unitsH = 0;
  if (!sprites_.UnitsOf(s.sprite, unitsW, unitsH)) return;
  const float enlarge = std::max(std::fabs(sx), std::fabs(sy));
  const SpriteTexture* tex = sprites_.Get(s.sprite, pixelsPerUnit * enlarge);
  if (!tex) return;

  const float w = unitsW * std::fabs(sx) * pixelsPerUnit;
  const float h = unitsH * std::fabs(sy) * pixelsPerUnit;
  const Vector3 cam = camera.transform().position();
  // Screen y grows downwards in SDL.
  const float cx = screen.x / 2 + (item.position.x - cam.x) * pixelsPerUnit;
  const float cy = screen.y / 2 - (item.position.y - cam.y) * pixelsPerUnit;
  const float reach = 0.5f * std::sqrt(w * w + h * h);  // covers any rotation
  if (cx + reach < 0 || cx - reach > screen.x || cy + reach < 0 || cy - reach > screen.y) return;

  // A negative scale mirrors the picture, as the flip flags do; both together cancel.
  const bool flipX = s.flipX != (sx < 0);
  const bool flipY = s.flipY != (sy < 0);
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
  ApplyColor(tex->texture, s.color);
  // The world's rotation is counter-clockwise with y up; SDL's angle is clockwise with y down.
  SDL_RenderCopyExF(renderer_, tex->texture, nullptr, &dst, -static_cast<double>(t.rotation()), nullptr,
                    static_cast<SDL_RendererFlip>(flip));
  ++drawn_;
}

}  // namespace engine
