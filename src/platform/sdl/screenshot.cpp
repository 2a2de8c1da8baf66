#include "platform/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool SavePng(SDL_Renderer* renderer, int width, int height, const std::string& path, std::string& error) {
  // RGB without alpha: the frame is opaque, and viewers show it as the player saw it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0;
  if (!ok) error = SDL_GetError();
  if (ok && IMG_SavePNG(surface, path.c_str()) != 0) {
    error = IMG_GetError();
    ok = false;
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
