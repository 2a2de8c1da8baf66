#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/sdl_color.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sprite_renderer.h"

namespace engine {

void SceneRenderer::Record(const Engine& engine, const Camera& camera, Vector2 screen, DrawList& out) {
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
  const Vector3 eye = camera.transform().position();
  for (const Item& item : items_) RecordOne(item, eye, screen, pixelsPerUnit, out);
}

void SceneRenderer::RecordOne(const Item& item, Vector3 eye, Vector2 screen, float pixelsPerUnit, DrawList& out) {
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
  // Screen y grows downwards in SDL.
  const float cx = screen.x / 2 + (item.position.x - eye.x) * pixelsPerUnit;
  const float cy = screen.y / 2 - (item.position.y - eye.y) * pixelsPerUnit;
  const float reach = 0.5f * std::sqrt(w * w + h * h);  // covers any rotation
  if (cx + reach < 0 || cx - reach > screen.x || cy + reach < 0 || cy - reach > screen.y) return;

  DrawCommand c;
  c.texture = {tex->texture, tex->id};
  c.x = cx - w / 2;
  c.y = cy - h / 2;
  c.w = w;
  c.h = h;
  // The world's rotation is counter-clockwise with y up; SDL's angle is clockwise with y down.
  c.angle = -static_cast<double>(t.rotation());
  // A negative scale mirrors the picture, as the flip flags do; both together cancel.
  c.flipX = s.flipX != (sx < 0);
  c.flipY = s.flipY != (sy < 0);
  const SDL_Color tint = ToSdl(s.color);
  c.r = tint.r;
  c.g = tint.g;
  c.b = tint.b;
  c.a = tint.a;
  out.commands.push_back(c);
}

}  // namespace engine
