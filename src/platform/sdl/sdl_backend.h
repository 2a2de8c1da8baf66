#pragma once
// The real window: an SDL2 window and renderer that draw the engine's scene
// and interface, turn mouse, touch and keys into the engine's input, and pace
// the frames. A peer of the headless back end behind engine::Backend.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/sdl/changed_areas.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/presenter.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SceneRenderer;
class SpriteCache;
class TextCache;
class UiRenderer;
class StillLayer;

/// How the window is opened; the defaults are the game's.
struct WindowSettings {
  int width = 540;   // window size in the desktop's units (points on HiDPI)
  int height = 960;
  std::string title = "Plumtuck";
  std::string spritesDir;  // holds 1x/<name>.png and 2x/<name>.png
  std::string iconFile;    // the window's icon (PNG); empty or unreadable: the desktop's default
  std::string fontPath;    // empty: PLUMTUCK_FONT, then the system's DejaVu Sans Bold
  bool vsync = true;       // benchmarks switch both off to time the drawing alone
  bool paceFrames = true;  // sleep to the engine's frame rate when vsync does not hold it
  /// A frame that would draw exactly what the last one drew is not drawn
  /// again (a still board costs next to nothing), and where the window keeps
  /// its picture only the parts that changed are drawn and shown (see
  /// Presenter, ChangedAreas); benchmarks draw every frame whole.
  bool skipUnchangedFrames = true;
  /// The window is for a person to look at: when SDL finds no display and would fall back to
  /// its invisible offscreen or dummy driver, opening fails instead, unless that driver was
  /// asked for by name in SDL_VIDEODRIVER. Off for screenshots and benchmarks, which draw
  /// on those drivers on purpose.
  bool needsDisplay = false;
  /// The window's drawing buffer keeps the last frame after it is shown (a browser canvas
  /// made with preserveDrawingBuffer), so a frame can be drawn in parts and shown whole.
  bool keepsDrawing = false;
};

class SdlBackend : public Backend {
 public:
  /// Opens the window, or returns null with SDL's reason in `error` (no display, no renderer).
  static std::unique_ptr<SdlBackend> Create(const WindowSettings& settings, std::string& error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  /// The measured real time since the previous frame began (the engine clamps it).
  double FrameSeconds() override;
  /// Window, pointer and key events into the engine; false once the window was closed.
  bool PollEvents(Engine& engine) override;
  /// The renderer's output in physical pixels, so camera maths and hit tests match HiDPI screens.
  Vector2 ScreenSize() const override { return screen_; }
  /// Draws the scene and the interface, presents and waits for the next frame's turn.
  void Draw(Engine& engine) override;
  /// Writes the last frame shown as PNG.
  bool CaptureScreenshot(const std::string& path) override;
  /// Decodes the pictures on a worker thread (see SpriteCache::Prefetch).
  void PrefetchSprites(const std::vector<std::string>& names) override;

  bool windowClosed() const { return closed_; }
  /// The renderer in use ("opengl", "software", ...), for logs and benchmark labels.
  std::string rendererName() const;
  /// Frames the engine asked to draw, and how many of them were sent to the screen (the rest were unchanged).
  uint64_t framesDrawn() const { return frames_; }
  uint64_t framesRendered() const { return rendered_; }
  /// Of the frames sent to the screen, those drawn and shown in parts, and how many pixels
  /// all the frames sent drew (whole frames count the window's size).
  uint64_t framesInParts() const { return inParts_; }
  uint64_t pixelsDrawn() const { return pixelsDrawn_; }
  /// How frames reach the screen here.
  const Presenter& presenter() const { return presenter_; }
  /// The still part of the frames, kept in a texture (see StillLayer).
  const StillLayer& stillLayer() const { return *still_; }
  SDL_Window* window() const { return window_; }

 private:
  SdlBackend() = default;
  void HandleEvent(const SDL_Event& event, Engine& engine);
  void SetPaused(Engine& engine, bool paused);
  void RefreshScreenSize();
  /// A window position (top-left origin, desktop units) as engine screen pixels.
  Vector2 FromWindow(float x, float y) const;
  /// A touch position (0…1 of the window) as engine screen pixels.
  Vector2 FromTouch(float x, float y) const;
  void Record(Engine& engine, DrawList& out);
  void Pace(int framesPerSecond);

  using Clock = std::chrono::steady_clock;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  int drawnW_ = 0, drawnH_ = 0;  // the output size of the last frame
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<StillLayer> still_;
  Presenter presenter_;
  PixelSnap snap_ = PixelSnap::Round;
  ChangedAreas::Clipping clipping_ = ChangedAreas::Clipping::Resamples;
  std::unique_ptr<OneColour> oneColour_;
  std::function<bool(const DrawCommand&)> plain_;  // see DrawList::SubmitFrom; software only
  std::vector<PixelRect> areas_;  // where this frame differs from the last one shown
  uint64_t inParts_ = 0, pixelsDrawn_ = 0;
  Vector2 screen_;
  bool closed_ = false;
  bool paused_ = false;
  bool paceFrames_ = true;
  bool skipUnchanged_ = true;
  bool needsRedraw_ = true;  // the window lost what it showed (exposed, resized, targets reset)
  DrawList current_, previous_;  // this frame's commands, and the last ones sent to the screen
  uint64_t rendered_ = 0;
  bool videoStarted_ = false;
  int64_t fingerId_ = -1;  // the touch that is the pointer, -1: none
  bool fingerDown_ = false;
  uint64_t frames_ = 0;
  bool frameStarted_ = false;
  Clock::time_point frameStart_;
  bool paceStarted_ = false;
  Clock::time_point nextPresent_;
};

}  // namespace engine
