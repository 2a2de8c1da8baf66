#include "platform/sdl/changed_areas.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// How far ahead the matching looks for a command that was added or taken out.
constexpr size_t kLookAhead = 8;

class Areas {
 public:
  Areas(std::vector<PixelRect>& areas, int w, int h) : areas_(areas), target_{0, 0, w, h} { areas_.clear(); }

  /// Marks `r`, joining it with every area it overlaps.
  void Add(PixelRect r) {
    r = r.Cut(target_);
    if (r.empty()) return;
    for (size_t i = 0; i < areas_.size();) {
      if (areas_[i].Overlaps(r)) {
        r = r.Join(areas_[i]);
        areas_[i] = areas_.back();
        areas_.pop_back();
        i = 0;  // the larger one may overlap an area passed already
      } else {
        ++i;
      }
    }
    areas_.push_back(r);
  }
  /// Grows the area `r` reaches into so it holds `r`; false when it is held already or reaches none.
  bool Hold(const PixelRect& r) {
    for (const PixelRect& a : areas_)
      if (a.Overlaps(r)) {
        if (a.Contains(r)) return false;
        Add(r);
        return true;
      }
    return false;
  }
  bool TooLarge() const {
    if (areas_.size() > ChangedAreas::kMaxAreas) return true;
    double pixels = 0;
    for (const PixelRect& a : areas_) pixels += static_cast<double>(a.w) * a.h;
    return pixels > ChangedAreas::kMaxShare * static_cast<double>(target_.w) * target_.h;
  }

 private:
  std::vector<PixelRect>& areas_;
  PixelRect target_;
};

// An unrotated copy wholly on the target, on whole pixels, at its picture's own size: a clip
// only crops it.
bool CopiedPixelForPixel(const DrawCommand& c, int w, int h) {
  if (c.kind != DrawCommand::Kind::Texture || c.angle != 0) return false;
  int srcW = c.srcW, srcH = c.srcH;
  if (c.wholeSource && SDL_QueryTexture(c.texture.texture, nullptr, nullptr, &srcW, &srcH) != 0) return false;
  const PixelRect r = Reach(c, w, h);
  return static_cast<float>(r.x) == c.x && static_cast<float>(r.y) == c.y && static_cast<float>(r.w) == c.w &&
         static_cast<float>(r.h) == c.h && r.w == srcW && r.h == srcH;
}

}  // namespace

bool ChangedAreas::Find(const DrawList& before, const DrawList& after, size_t first, int w, int h, Clipping clipping,
                        std::vector<PixelRect>& areas, const std::function<bool(const DrawCommand&)>& cropped) {
  areas.clear();
  if (before.clearR != after.clearR || before.clearG != after.clearG || before.clearB != after.clearB) return false;
  Areas marked(areas, w, h);
  const std::vector<DrawCommand>& a = before.commands;
  const std::vector<DrawCommand>& b = after.commands;
  size_t changed = 0;
  auto gone = [&](size_t i) {
    marked.Add(Reach(a[i], w, h));
    ++changed;
  };
  auto come = [&](size_t j) {
    marked.Add(Reach(b[j], w, h));
    ++changed;
  };
  // In order: equal commands pair off; a command found a little further on the other side
  // means the ones before it were added (or taken out); else both changed in place.
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (changed > kMaxChanged) return false;
    if (a[i] == b[j]) {
      ++i;
      ++j;
      continue;
    }
    size_t added = 0, removed = 0;
    for (size_t k = 1; k <= kLookAhead && !added && j + k < b.size(); ++k)
      if (b[j + k] == a[i]) added = k;
    for (size_t k = 1; k <= kLookAhead && !removed && i + k < a.size(); ++k)
      if (a[i + k] == b[j]) removed = k;
    if (added && (!removed || added <= removed)) {
      for (size_t k = 0; k < added; ++k) come(j + k);
      j += added;
    } else if (removed) {
      for (size_t k = 0; k < removed; ++k) gone(i + k);
      i += removed;
    } else {
      gone(i++);
      come(j++);
    }
  }
  for (; i < a.size(); ++i) gone(i);
  for (; j < b.size(); ++j) come(j);
  if (changed > kMaxChanged || marked.TooLarge()) return false;
  if (areas.empty() || clipping == Clipping::Exact) return true;

  // Every command drawn again that a clip would sample differently is drawn whole: grow the
  // areas until each one such a command reaches into holds it.
  std::vector<PixelRect> reach;
  reach.reserve(b.size() - std::min(first, b.size()));
  for (size_t k = first; k < b.size(); ++k)
    if (!CopiedPixelForPixel(b[k], w, h) && !(cropped && cropped(b[k]))) reach.push_back(Reach(b[k], w, h));
  for (bool grew = true; grew;) {
    grew = false;
    for (const PixelRect& r : reach) grew = marked.Hold(r) || grew;
    if (marked.TooLarge()) return false;
  }
  return true;
}

bool OneColour::Of(const TextureRef& texture) {
  if (!texture.texture) return false;
  if (auto it = known_.find(texture.id); it != known_.end()) return it->second;
  bool one = false;
  int w = 0, h = 0;
  if (SDL_QueryTexture(texture.texture, nullptr, nullptr, &w, &h) == 0 && w > 0 && h > 0 && w * h <= kMaxPixels) {
    if (SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h)) {
      // The picture's own pixels: copied unblended and untinted, then read back.
      SDL_Texture* t = texture.texture;
      SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
      Uint8 r = 255, g = 255, b = 255, a = 255;
      SDL_GetTextureBlendMode(t, &mode);
      SDL_GetTextureColorMod(t, &r, &g, &b);
      SDL_GetTextureAlphaMod(t, &a);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(t, 255, 255, 255);
      SDL_SetTextureAlphaMod(t, 255);
      SDL_Texture* target = SDL_GetRenderTarget(renderer_);
      std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
      if (SDL_SetRenderTarget(renderer_, copy) == 0) {
        SDL_RenderCopy(renderer_, t, nullptr, nullptr);
        one = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0 &&
              std::all_of(pixels.begin(), pixels.end(), [&](Uint32 p) { return p == pixels[0]; });
        SDL_SetRenderTarget(renderer_, target);
      }
      SDL_SetTextureBlendMode(t, mode);
      SDL_SetTextureColorMod(t, r, g, b);
      SDL_SetTextureAlphaMod(t, a);
      SDL_DestroyTexture(copy);
    }
  }
  known_[texture.id] = one;
  return one;
}

}  // namespace engine
