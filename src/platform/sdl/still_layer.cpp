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

bool StillLayer::Fits(const DrawList& list) const {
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
  if (Fits(list)) return;
  kept_.commands.clear();
  const size_t still = SharedRun(list, previous);
  // A run that is the whole list is a still frame: the back end does not draw those again.
  if (still < kMinCommands || still >= list.commands.size()) return;
  if (!texture_) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture_) return;  // no render targets here: frames are drawn whole
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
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

void StillLayer::Draw(const DrawList& list) const {
  if (!Fits(list)) {
    list.Submit(renderer_);
    return;
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  list.SubmitFrom(renderer_, kept_.commands.size());
}

}  // namespace engine
