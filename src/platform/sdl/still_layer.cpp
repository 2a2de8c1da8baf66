#include "platform/sdl/still_layer.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

size_t SharedRun(const DrawList& a, const DrawList& b) {
  if (a.clearR != b.clearR || a.clearG != b.clearG || a.clearB != b.clearB) return 0;
  const size_t n = std::min(a.commands.size(), b.commands.size());
  size_t i = 0;
  while (i < n && a.commands[i] == b.commands[i]) ++i;
  return i;
}

}  // namespace

StillLayer::~StillLayer() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool StillLayer::Holds(const DrawList& list) const {
  return texture_ && !kept_.commands.empty() && list.commands.size() > kept_.commands.size() &&
         SharedRun(list, kept_) == kept_.commands.size();
}

void StillLayer::Prepare(const DrawList& list, const DrawList& previous, int w, int h) {
  if (w != w_ || h != h_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    kept_.commands.clear();
    w_ = w;
    h_ = h;
  }
  const size_t still = SharedRun(list, previous);
  if (Holds(list)) {
    // The kept run may have been cut short by a change that has settled since (a picture
    // faded in, say): once a longer run has stayed the same for a while, keep that one.
    if (still <= kept_.commands.size() || still >= list.commands.size()) {
      longerFrames_ = 0;
      return;
    }
    longerRun_ = longerFrames_ == 0 ? still : std::min(longerRun_, still);
    if (++longerFrames_ < kSettleFrames) return;
    Keep(list, longerRun_);
    return;
  }
  kept_.commands.clear();
  longerFrames_ = 0;
  // A run that is the whole list is a still frame: the back end does not draw those again.
  if (still < kMinCommands || still >= list.commands.size()) return;
  Keep(list, still);
}

void StillLayer::Keep(const DrawList& list, size_t still) {
  longerFrames_ = 0;
  kept_.commands.clear();
  if (!texture_) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
    if (!texture_) return;  // no render targets here: frames are drawn whole
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);  // always copied pixel for pixel
  }
  kept_.Clear(list.clearR, list.clearG, list.clearB);
  kept_.commands.assign(list.commands.begin(), list.commands.begin() + static_cast<std::ptrdiff_t>(still));
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
    kept_.commands.clear();
    return;
  }
  kept_.Submit(renderer_);
  SDL_SetRenderTarget(renderer_, target);
  ++builds_;
}

void StillLayer::Draw(const DrawList& list, const std::function<bool(const DrawCommand&)>& plain) const {
  if (!Holds(list)) {
    list.Submit(renderer_, plain);
    return;
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  list.SubmitFrom(renderer_, kept_.commands.size(), nullptr, plain);
}

void StillLayer::DrawParts(const DrawList& list, const std::vector<PixelRect>& areas,
                           const std::function<bool(const DrawCommand&)>& plain) const {
  const bool held = Holds(list);
  for (const PixelRect& a : areas) {
    const SDL_Rect r{a.x, a.y, a.w, a.h};
    SDL_RenderSetClipRect(renderer_, &r);
    if (held) {
      SDL_RenderCopy(renderer_, texture_, &r, &r);
      list.SubmitFrom(renderer_, kept_.commands.size(), &a, plain);
    } else {  // the background, then everything that reaches into the area
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, list.clearR, list.clearG, list.clearB, 255);
      SDL_RenderFillRect(renderer_, &r);
      list.SubmitFrom(renderer_, 0, &a, plain);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine
