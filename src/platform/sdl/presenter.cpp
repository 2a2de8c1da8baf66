/*
 * Puts a drawn frame on the window, by copying just the changed rectangles where the renderer and
 * platform allow it. Choose picks the way once from the renderer's name, the caller's flags and
 * the X11 extensions, and falls back to whole frames whenever a check fails. The present calls
 * then branch on that stored way, with rectangles whose origin is top left.
 */
#include "platform/sdl/presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace engine {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Compares whole space-separated words, since a plain substring search would also accept a longer
// extension name that merely begins with `word`. A null list counts as empty.
bool HasWord(const char* list, std::string_view word) {
  for (std::string_view rest = list ? list : ""; !rest.empty();) {
    const size_t space = rest.find(' ');
    if (rest.substr(0, space) == word) return true;
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  return false;
}
#endif

}  // namespace

Presenter Presenter::Choose(SDL_Window* window, SDL_Renderer* renderer, bool gpu, bool keptBuffer) {
  SDL_RendererInfo info;
  if (!window || !renderer || SDL_GetRendererInfo(renderer, &info) != 0) return {Way::Whole, window, renderer};
  const std::string_view name = info.name ? info.name : "";
  // A software renderer made for the window draws into the window's surface.
  if (name == "software") return {Way::WindowSurface, window, renderer};
  if (keptBuffer) return {Way::KeptBuffer, window, renderer};
#if defined(SDL_VIDEO_DRIVER_X11)
  const char* driver = SDL_GetCurrentVideoDriver();
  if (name == "opengl" && !gpu && driver && std::strcmp(driver, "x11") == 0) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return {Way::Whole, window, renderer};
    Display* display = wm.info.x11.display;
    using QueryExtensions = const char* (*)(Display*, int);
    auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto copy = reinterpret_cast<void (*)(void*, unsigned long, int, int, int, int)>(
        SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // The extension list is checked as well as the pointers, because GLX can return a non-null
    // address for a function the display does not support.
    if (!query || !copy || !HasWord(query(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer"))
      return {Way::Whole, window, renderer};
    Presenter p(Way::GlxSubBuffer, window, renderer);
    p.display_ = display;
    p.drawable_ = wm.info.x11.window;
    p.copySubBuffer_ = copy;
    return p;
  }
#else
  (void)gpu;
#endif
  return {Way::Whole, window, renderer};
}

std::string Presenter::name() const {
  switch (way_) {
    case Way::WindowSurface: return "the window's surface, changed parts only";
    case Way::GlxSubBuffer: return "copies of the back buffer's changed parts";
    case Way::KeptBuffer: return "a kept drawing buffer, changed parts drawn";
    case Way::Whole: break;
  }
  return "whole frames";
}

void Presenter::PresentWhole(int w, int h) const {
  if (!renderer_) return;
  if (way_ == Way::Whole) {
    SDL_RenderPresent(renderer_);
    return;
  }
  // The partial ways get the full target as a single part, so both calls share one path.
  const PixelRect all{0, 0, w, h};
  PresentParts(&all, 1, w, h);
}

void Presenter::PresentParts(const PixelRect* parts, size_t n, int w, int h) const {
  switch (way_) {
    case Way::Whole:
    case Way::KeptBuffer: SDL_RenderPresent(renderer_); return;
    case Way::WindowSurface: {
      // SDL batches its drawing, so queued commands must run before the surface's pixels are sent
      // to the window.
      SDL_RenderFlush(renderer_);
      std::vector<SDL_Rect> rects;
      rects.reserve(n);
      for (size_t i = 0; i < n; ++i) rects.push_back({parts[i].x, parts[i].y, parts[i].w, parts[i].h});
      if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
      return;
    }
    case Way::GlxSubBuffer:
      // Flushed first so the back buffer is complete when copied. With h 600, a part at y 10 and
      // 20 high starts at GL row 600 - 10 - 20 = 570.
      SDL_RenderFlush(renderer_);
      // GL's rows count from the bottom.
      for (size_t i = 0; i < n; ++i)
        copySubBuffer_(display_, drawable_, parts[i].x, h - parts[i].y - parts[i].h, parts[i].w, parts[i].h);
      (void)w;
      return;
  }
}

}  // namespace engine
