#pragma once
// The browser's back end: the SDL window's drawing, text, sound and input, run inside a
// page. The frame waits for the browser's animation frame, the page's visibility is the app's
// pause, the canvas follows the page's size and pixel ratio, and the data folder (kept in the
// browser's IndexedDB by the page) is written back after every save of the store, before the
// frame that saved is shown.
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/sdl/sdl_backend.h"

namespace engine {

class WebBackend : public Backend {
 public:
  /// Opens the page's canvas as the window, or returns null with the reason in `error`.
  static std::unique_ptr<WebBackend> Create(const WindowSettings& settings, std::string& error);

  double FrameSeconds() override { return window_->FrameSeconds(); }
  /// Hands the browser its turn (the animation frame), then reads the page's events.
  bool PollEvents(Engine& engine) override;
  Vector2 ScreenSize() const override { return window_->ScreenSize(); }
  /// Waits until what the store flushed this frame is in IndexedDB, then draws.
  void Draw(Engine& engine) override;
  /// Nothing ahead: the page has no worker threads, and its pictures are already in memory.
  void PrefetchSprites(const std::vector<std::string>&) override {}
  /// Saves the PNG as the window does, then offers it to the player (the share sheet or a download).
  bool CaptureScreenshot(const std::string& path) override;

  SdlBackend& window() { return *window_; }

 private:
  explicit WebBackend(std::unique_ptr<SdlBackend> window) : window_(std::move(window)) {}

  std::unique_ptr<SdlBackend> window_;
  bool hidden_ = false;
  uint64_t flushesSent_ = 0;
  const void* store_ = nullptr;
};

}  // namespace engine
