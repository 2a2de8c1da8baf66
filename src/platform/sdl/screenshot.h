#pragma once
// The renderer's current target, read back and written as PNG.
#include <string>

struct SDL_Renderer;

namespace engine {

/// Reads `width` × `height` pixels of the current render target into `path`; false with SDL's reason.
bool SavePng(SDL_Renderer* renderer, int width, int height, const std::string& path, std::string& error);

}  // namespace engine
