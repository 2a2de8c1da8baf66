#pragma once
// What the engine needs from the machine it runs on: the headless back end
// (tests, bot, benchmarks) and the SDL window are peers behind this.
#include <string>
#include <vector>

#include "platform/math.h"

namespace engine {

class Engine;

class Backend {
 public:
  virtual ~Backend() = default;
  /// Real seconds the coming frame stands for (the headless back end: a fixed step).
  virtual double FrameSeconds() = 0;
  /// Moves window and device events into the engine's input queue; false once the window closed.
  virtual bool PollEvents(Engine& engine) = 0;
  /// Screen size in physical pixels.
  virtual Vector2 ScreenSize() const = 0;
  virtual void Draw(Engine& /*engine*/) {}
  /// Sprites a scene will show soon, so a window can get them ready before their first draw.
  virtual void PrefetchSprites(const std::vector<std::string>& /*names*/) {}
  /// Saves the last drawn frame as PNG; false (and logged) when it cannot.
  virtual bool CaptureScreenshot(const std::string& path) = 0;
};

/// No window: fixed frame time, a screen size that is a setting, injected input.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(Vector2 screen = {1080, 1920}, double frameSeconds = 1.0 / 60.0)
      : screen_(screen), frameSeconds_(frameSeconds) {}
  double FrameSeconds() override { return frameSeconds_; }
  bool PollEvents(Engine&) override { return true; }
  Vector2 ScreenSize() const override { return screen_; }
  bool CaptureScreenshot(const std::string& path) override;

  void SetScreenSize(Vector2 s) { screen_ = s; }
  void SetFrameSeconds(double s) { frameSeconds_ = s; }

 private:
  Vector2 screen_;
  double frameSeconds_;
};

}  // namespace engine
