#pragma once
// The game clock. Game time advances by the frame time × time scale and is
// kept in integer microseconds, so waits end at exact, repeatable frames.
#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr int64_t kFixedStepUs = 20000;          // 0.02 s of game time
  static constexpr int64_t kMaxFrameUs = 100000;          // long frames are clamped to 0.1 s

  /// Game seconds since the engine started (the fixed clock during a fixed step).
  double time() const { return inFixedStep_ ? fixedTimeUs_ * 1e-6 : gameTimeUs_ * 1e-6; }
  int64_t timeUs() const { return gameTimeUs_; }
  /// Game seconds of this frame (0.02 during a fixed step).
  float deltaTime() const { return inFixedStep_ ? kFixedStepUs * 1e-6f : deltaUs_ * 1e-6f; }
  float unscaledDeltaTime() const { return unscaledDeltaUs_ * 1e-6f; }
  float fixedDeltaTime() const { return kFixedStepUs * 1e-6f; }
  double realtimeSinceStartup() const { return realTimeUs_ * 1e-6; }
  uint64_t frameCount() const { return frameCount_; }
  uint64_t fixedStepCount() const { return fixedSteps_; }

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

 private:
  friend class Engine;
  float timeScale_ = 1.0f;
  int64_t gameTimeUs_ = 0;
  int64_t fixedTimeUs_ = 0;
  int64_t deltaUs_ = 0;
  int64_t unscaledDeltaUs_ = 0;
  int64_t realTimeUs_ = 0;
  double scaledCarryUs_ = 0;  // fraction of a microsecond carried between frames
  uint64_t frameCount_ = 0;
  uint64_t fixedSteps_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
