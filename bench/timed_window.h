#pragma once
// What the frame benchmarks share: an SDL window without a display, in which
// every frame stands for 1/60 s of play, with a stopwatch on the frames a
// benchmark cares about (wall clock and the main thread's CPU), and their
// medians and 99th percentiles as the benchmark's counters.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"

namespace bench {

inline double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

/// The window, timing each frame for which `counts` (asked as the frame is drawn) says so.
class TimedWindow : public engine::Backend {
 public:
  TimedWindow(std::unique_ptr<engine::SdlBackend> window, std::function<bool()> counts)
      : window_(std::move(window)), counts_(std::move(counts)) {}
  double FrameSeconds() override { return 1.0 / 60.0; }
  bool PollEvents(engine::Engine& e) override {
    Lap();
    return window_->PollEvents(e);
  }
  engine::Vector2 ScreenSize() const override { return window_->ScreenSize(); }
  void Draw(engine::Engine& e) override {
    timed_ = counts_();
    window_->Draw(e);
  }
  bool CaptureScreenshot(const std::string& path) override { return window_->CaptureScreenshot(path); }
  void PrefetchSprites(const std::vector<std::string>& names) override { window_->PrefetchSprites(names); }

  std::vector<double> wallMs, cpuMs;

 private:
  void Lap() {  // the frame that just ended
    const auto now = std::chrono::steady_clock::now();
    const double cpu = ThreadCpuMs();
    if (started_ && timed_) {
      wallMs.push_back(std::chrono::duration<double, std::milli>(now - start_).count());
      cpuMs.push_back(cpu - startCpu_);
    }
    started_ = true;
    timed_ = false;
    start_ = now;
    startCpu_ = cpu;
  }

  std::unique_ptr<engine::SdlBackend> window_;
  std::function<bool()> counts_;
  bool started_ = false, timed_ = false;
  std::chrono::steady_clock::time_point start_;
  double startCpu_ = 0;
};

/// A 9:16 window `height` pixels tall on the game's sprites, paced by nothing but the work;
/// null (and the benchmark skipped with the reason) when the sprites or the window are missing.
/// `renderer` gets the renderer's name for the benchmark's label.
inline std::unique_ptr<TimedWindow> OpenTimedWindow(benchmark::State& state, int height, const std::string& sprites,
                                                    const std::string& probe, std::function<bool()> counts,
                                                    std::string& renderer) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);  // unless the caller chose a driver
  engine::Log::SetEcho(false);
  if (!std::filesystem::exists(sprites + "/1x/" + probe + ".png")) {
    state.SkipWithError(("no sprites in " + sprites + ": build the art target first").c_str());
    return nullptr;
  }
  engine::WindowSettings settings;
  settings.height = height;
  settings.width = height * 9 / 16;
  settings.spritesDir = sprites;
  settings.vsync = false;
  settings.paceFrames = false;
  std::string error;
  auto window = engine::SdlBackend::Create(settings, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return nullptr;
  }
  renderer = window->rendererName();
  return std::make_unique<TimedWindow>(std::move(window), std::move(counts));
}

/// The frames timed over every iteration, as the benchmark's counters.
inline void ReportFrames(benchmark::State& state, const std::string& renderer, const std::vector<double>& wall,
                         const std::vector<double>& cpu) {
  state.SetLabel(renderer);
  state.counters["frames"] = static_cast<double>(wall.size());
  state.counters["wall_median_ms"] = Percentile(wall, 0.5);
  state.counters["wall_p99_ms"] = Percentile(wall, 0.99);
  state.counters["cpu_median_ms"] = Percentile(cpu, 0.5);
  state.counters["cpu_p99_ms"] = Percentile(cpu, 0.99);
}

}  // namespace bench
