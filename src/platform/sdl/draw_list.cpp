#include "platform/sdl/draw_list.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

void FillRoundedRect(SDL_Renderer* renderer, const DrawCommand& c) {
  if (c.w <= 0 || c.h <= 0) return;
  const float r = std::clamp(c.radius, 0.0f, std::min(c.w, c.h) / 2);
  constexpr int kSegments = 6;  // per corner
  const SDL_Color colour{c.r, c.g, c.b, c.a};
  SDL_Vertex verts[1 + 4 * (kSegments + 1)];
  int indices[3 * 4 * (kSegments + 1)];
  verts[0] = {{c.x + c.w / 2, c.y + c.h / 2}, colour, {0, 0}};
  // Corner centres clockwise on screen from the top right, each sweeping a quarter turn.
  const float cxs[4] = {c.x + c.w - r, c.x + c.w - r, c.x + r, c.x + r};
  const float cys[4] = {c.y + r, c.y + c.h - r, c.y + c.h - r, c.y + r};
  int n = 1;
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= kSegments; ++i) {
      const float a = (-90.0f + 90.0f * corner + 90.0f * i / kSegments) * kPi / 180;
      verts[n++] = {{cxs[corner] + r * std::cos(a), cys[corner] + r * std::sin(a)}, colour, {0, 0}};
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

}  // namespace

uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

void DrawList::Clear(uint8_t r, uint8_t g, uint8_t b) {
  clearR = r;
  clearG = g;
  clearB = b;
  commands.clear();
}

void DrawList::Submit(SDL_Renderer* renderer, const std::function<bool(const DrawCommand&)>& plain) const {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, clearR, clearG, clearB, 255);
  SDL_RenderClear(renderer);
  SubmitFrom(renderer, 0, nullptr, plain);
}

PixelRect PixelRect::Cut(const PixelRect& o) const {
  const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::Join(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  const int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

bool Whole(float v) { return v == std::floor(v) && std::fabs(v) < 1e7f; }

// Within the target, with no part cut off by its edges (CutToTarget leaves such a copy alone).
bool Inside(const DrawCommand& c, int w, int h) {
  return c.x >= 0 && c.y >= 0 && c.x + c.w <= static_cast<float>(w) && c.y + c.h <= static_cast<float>(h);
}

}  // namespace

PixelRect Reach(const DrawCommand& c, int w, int h) {
  const PixelRect target{0, 0, w, h};
  if (c.w <= 0 || c.h <= 0) return {};
  if (c.kind == DrawCommand::Kind::Texture && c.angle == 0 && Whole(c.x) && Whole(c.y) && Whole(c.w) && Whole(c.h) && Inside(c, w, h))
    return {static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h)};
  // The box around the turned rectangle, then two pixels for the renderers' rounding.
  double halfW = c.w / 2.0, halfH = c.h / 2.0;
  if (c.angle != 0) {
    const double a = c.angle * 3.14159265358979323846 / 180;
    const double cs = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
    const double bw = halfW * cs + halfH * sn, bh = halfW * sn + halfH * cs;
    halfW = bw;
    halfH = bh;
  }
  const double cx = c.x + c.w / 2.0, cy = c.y + c.h / 2.0;
  const double x0 = std::max(-1.0, std::floor(cx - halfW) - 2), y0 = std::max(-1.0, std::floor(cy - halfH) - 2);
  const double x1 = std::min(w + 1.0, std::ceil(cx + halfW) + 2), y1 = std::min(h + 1.0, std::ceil(cy + halfH) + 2);
  if (x1 <= x0 || y1 <= y0) return {};
  return PixelRect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)}
      .Cut(target);
}

void SnapToPixels(std::vector<DrawCommand>& commands, PixelSnap how, int w, int h) {
  // Software: each edge cut to the pixel below, for copies wholly on the target only (one
  // reaching past it is cut to it later, from its exact place). OpenGL: the nearest pixel.
  const bool cut = how == PixelSnap::Truncate;
  auto edge = [cut](float v) { return cut ? std::floor(v) : std::round(v); };
  for (DrawCommand& c : commands) {
    if (c.kind != DrawCommand::Kind::Texture || c.angle != 0) continue;
    if (cut && !Inside(c, w, h)) continue;
    const float x0 = edge(c.x), y0 = edge(c.y);
    const float x1 = edge(c.x + c.w), y1 = edge(c.y + c.h);
    c.x = x0;
    c.y = y0;
    c.w = x1 - x0;
    c.h = y1 - y0;
  }
}

void DrawList::SubmitFrom(SDL_Renderer* renderer, size_t first, const PixelRect* within,
                          const std::function<bool(const DrawCommand&)>& plain) const {
  SDL_Rect target{};
  SDL_RenderGetViewport(renderer, &target);
  for (size_t i = first; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    if (within && !within->Overlaps(Reach(c, target.w, target.h))) continue;
    if (c.kind == DrawCommand::Kind::RoundedRect) {
      FillRoundedRect(renderer, c);
      continue;
    }
    SDL_Texture* t = c.texture.texture;
    SDL_Rect src{c.srcX, c.srcY, c.srcW, c.srcH};
    if (c.wholeSource) {
      src.x = src.y = 0;
      SDL_QueryTexture(t, nullptr, nullptr, &src.w, &src.h);
    }
    SDL_FRect dst{c.x, c.y, c.w, c.h};
    if (plain && c.angle == 0 && plain(c)) {
      const PixelRect r = within ? *within : PixelRect{0, 0, target.w, target.h};
      src = {0, 0, 1, 1};
      dst = {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
    } else if (c.angle == 0 && !CutToTarget(src, dst, c.flipX, c.flipY, target.w, target.h)) {
      continue;
    }
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    // An opaque picture is copied without blending, unless this copy fades it.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(t, &mode);
    const bool fadeOpaque = mode == SDL_BLENDMODE_NONE && c.a < 255;
    if (fadeOpaque) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer, t, &src, &dst, c.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    if (fadeOpaque) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  }
}

namespace {

// One axis of CutToTarget: the source span [from, from + length) drawn over [at, at + size) on
// a target [0, extent), mirrored when flipped. Returns false when nothing of it is on the target.
bool CutAxis(int& from, int& length, float& at, float& size, bool flipped, int extent) {
  if (length <= 0 || size <= 0) return false;
  const float end = at + size;
  if (end <= 0 || at >= static_cast<float>(extent)) return false;
  if (at >= 0 && end <= static_cast<float>(extent)) return true;  // wholly on the target
  const double perPixel = static_cast<double>(length) / size;     // source pixels per target pixel
  // The visible part in target pixels, then in source pixels from the span's near edge,
  // widened to whole source pixels so the scale stays what it was.
  const double seenFrom = std::max(0.0, -static_cast<double>(at));
  const double seenTo = std::min(static_cast<double>(size), static_cast<double>(extent) - at);
  int first = static_cast<int>(std::floor(seenFrom * perPixel));
  int last = std::min(length, static_cast<int>(std::ceil(seenTo * perPixel)));
  if (last <= first) return false;
  const float newAt = static_cast<float>(at + first / perPixel);
  const float newSize = static_cast<float>((last - first) / perPixel);
  // A flipped copy shows its source back to front: the first target pixels come from its far end.
  from += flipped ? length - last : first;
  length = last - first;
  at = newAt;
  size = newSize;
  return true;
}

}  // namespace

bool CutToTarget(SDL_Rect& src, SDL_FRect& dst, bool flipX, bool flipY, int targetW, int targetH) {
  return CutAxis(src.x, src.w, dst.x, dst.w, flipX, targetW) && CutAxis(src.y, src.h, dst.y, dst.h, flipY, targetH);
}

}  // namespace engine
