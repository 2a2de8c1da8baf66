#pragma once
// Puts a drawn frame on the screen: whole, or only the parts of it that
// changed when the window's picture is kept between frames.
//  - SDL's software renderer draws into the window's own surface, which keeps
//    what it holds; only the changed rectangles are sent to the display.
//  - OpenGL on an X display through Mesa without a GPU (llvmpipe) can copy
//    parts of its back buffer to the window (GLX_MESA_copy_sub_buffer) instead
//    of swapping it; the back buffer then always holds the last frame.
//  - A drawing buffer that keeps its picture after it is shown (a browser's canvas made to
//    preserve it) is drawn in parts and shown whole.
//  - Anything else swaps the whole frame, and each frame is drawn whole.
#include <cstddef>
#include <string>

#include "platform/sdl/draw_list.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Presenter {
 public:
  enum class Way { Whole, WindowSurface, GlxSubBuffer, KeptBuffer };

  Presenter() = default;  // presents nothing until chosen

  /// The way to present for this window and renderer; `gpu`: whether the machine has one
  /// (with a GPU, OpenGL keeps swapping its buffers, in step with the display); `keptBuffer`:
  /// whether the renderer's drawing buffer keeps the last frame once shown.
  static Presenter Choose(SDL_Window* window, SDL_Renderer* renderer, bool gpu, bool keptBuffer = false);

  Way way() const { return way_; }
  /// Whether the window keeps the last frame, so that a frame can be drawn and shown in parts.
  bool keepsFrame() const { return way_ != Way::Whole; }
  /// Shows the whole `w`×`h` frame drawn.
  void PresentWhole(int w, int h) const;
  /// Shows the `n` rectangles of the frame that were drawn again (the rest is as it was).
  void PresentParts(const PixelRect* parts, size_t n, int w, int h) const;
  /// For logs.
  std::string name() const;

 private:
  Presenter(Way way, SDL_Window* window, SDL_Renderer* renderer) : way_(way), window_(window), renderer_(renderer) {}

  Way way_ = Way::Whole;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // GLX_MESA_copy_sub_buffer: the X display, the window as a GLX drawable, the function.
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  void (*copySubBuffer_)(void*, unsigned long, int, int, int, int) = nullptr;
};

}  // namespace engine
