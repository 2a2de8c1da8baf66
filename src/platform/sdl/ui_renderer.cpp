#include "platform/sdl/ui_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/sdl/sdl_color.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sdl/text_cache.h"
#include "platform/ui.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

// An element's screen rectangle (origin lower left) in SDL's coordinates (origin top left).
SDL_FRect ToSdlRect(Rect r, Vector2 screen) { return {r.x, screen.y - r.y - r.h, r.w, r.h}; }

}  // namespace

void FillRoundedRect(SDL_Renderer* renderer, float x, float y, float w, float h, float radius, Color color) {
  if (w <= 0 || h <= 0) return;
  const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
  constexpr int kSegments = 6;  // per corner
  const SDL_Color c = ToSdl(color);
  SDL_Vertex verts[1 + 4 * (kSegments + 1)];
  int indices[3 * 4 * (kSegments + 1)];
  verts[0] = {{x + w / 2, y + h / 2}, c, {0, 0}};
  // Corner centres clockwise on screen from the top right, each sweeping a quarter turn.
  const float cxs[4] = {x + w - r, x + w - r, x + r, x + r};
  const float cys[4] = {y + r, y + h - r, y + h - r, y + r};
  int n = 1;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= kSegments; ++i) {
      const float a = (-90.0f + 90.0f * corner + 90.0f * i / kSegments) * kPi / 180;
      verts[n++] = {{cxs[corner] + r * std::cos(a), cys[corner] + r * std::sin(a)}, c, {0, 0}};
    }
  }
  int m = 0;
  for (int i = 1; i < n; ++i) {
    indices[m++] = 0;
    indices[m++] = i;
    indices[m++] = i + 1 < n ? i + 1 : 1;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, verts, n, indices, m);
}

void UiRenderer::Draw(const Engine& engine, Vector2 screen) {
  canvases_.clear();
  for (const auto& o : engine.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    if (const auto* c = o->GetComponent<Canvas>(); c && c->enabled()) canvases_.push_back(c);
  }
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (const Canvas* c : canvases_) DrawTree(*c->gameObject(), screen, true);
}

void UiRenderer::DrawTree(const GameObject& object, Vector2 screen, bool isRoot) {
  if (!object.activeSelf() || object.destroyed()) return;
  if (!isRoot && object.GetComponent<Canvas>()) return;  // a canvas of its own: drawn in its turn
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(c.get())) DrawImage(*image, screen);
    else if (const auto* label = dynamic_cast<const TextLabel*>(c.get())) DrawLabel(*label, screen);
  }
  for (const GameObject* child : object.children()) DrawTree(*child, screen, false);
}

void UiRenderer::DrawImage(const Image& image, Vector2 screen) {
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (image.color.a <= 0 || fill <= 0) return;
  const SDL_FRect r = ToSdlRect(image.ScreenRect(screen), screen);
  if (r.w <= 0 || r.h <= 0) return;
  if (image.sprite.empty()) {
    FillRoundedRect(renderer_, r.x, r.y, r.w * fill, r.h, std::min(r.w, r.h) * 0.18f, image.color);
    return;
  }
  float unitsW = 0, unitsH = 0;
  if (!sprites_.UnitsOf(image.sprite, unitsW, unitsH) || unitsW <= 0) return;
  const SpriteTexture* tex = sprites_.Get(image.sprite, r.w / unitsW);
  if (!tex) return;
  // The fill shows the left part of the picture, unstretched.
  const SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(tex->width * fill))), tex->height};
  const SDL_FRect dst{r.x, r.y, r.w * fill, r.h};
  ApplyColor(tex->texture, image.color);
  SDL_RenderCopyF(renderer_, tex->texture, &src, &dst);
}

void UiRenderer::DrawLabel(const TextLabel& label, Vector2 screen) {
  if (label.text.empty() || label.color.a <= 0) return;
  const Canvas* canvas = label.canvas();
  if (!canvas) return;
  const float k = canvas->ScaleFor(screen);
  const int px = static_cast<int>(std::lround(label.fontSize * label.scale * k));
  if (px <= 0) return;
  const SDL_FRect r = ToSdlRect(label.ScreenRect(screen), screen);
  // The element's own scale (pop-ups, pulses) stretches the rendered text
  // rather than rendering it again at every size.
  const float stretch = label.size.y > 0 ? r.h / (label.size.y * k) : 1.0f;
  if (stretch <= 0) return;
  const bool outlined = label.outlineColor.a > 0;
  const int outlinePx = outlined ? std::max(1, static_cast<int>(std::lround(px / 14.0))) : 0;
  const TextTexture* t = text_.Get(label.text, px, label.color, label.outlineColor, outlinePx);
  if (!t) return;
  const float w = static_cast<float>(t->width) * stretch, h = static_cast<float>(t->height) * stretch;
  const SDL_FRect dst{r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
  if (t->outline) {
    ApplyColor(t->outline, {1, 1, 1, label.outlineColor.a * label.color.a});
    SDL_RenderCopyF(renderer_, t->outline, nullptr, &dst);
  }
  ApplyColor(t->fill, {1, 1, 1, label.color.a});
  SDL_RenderCopyF(renderer_, t->fill, nullptr, &dst);
}

}  // namespace engine
