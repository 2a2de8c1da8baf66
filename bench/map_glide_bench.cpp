// The whole frame (game, drawing and present) while the level map glides: the
// game opens on its map of 200 levels in an SDL window without a display, a
// finger flicks the map up and down its length, and each frame in which the
// view moves is timed. Medians and 99th percentiles, wall clock and the main
// thread's CPU, as the cascade frame benchmark reports them.
//
//   build/release/bench/map_glide_bench
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/class_state.h"
#include "game/level_manager.h"
#include "game/scenes.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"

namespace {

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

float ViewY() {
  const engine::Camera* cam = engine::Camera::main();
  return cam ? cam->transform().position().y : 0;
}

/// The window, with a fixed frame time and a stopwatch on every frame in which the view moved.
class TimedWindow : public engine::Backend {
 public:
  explicit TimedWindow(std::unique_ptr<engine::SdlBackend> window) : window_(std::move(window)) {}
  double FrameSeconds() override { return 1.0 / 60.0; }
  bool PollEvents(engine::Engine& e) override {
    Lap();
    return window_->PollEvents(e);
  }
  engine::Vector2 ScreenSize() const override { return window_->ScreenSize(); }
  void Draw(engine::Engine& e) override {
    const float y = ViewY();
    moving_ = y != lastY_;
    lastY_ = y;
    window_->Draw(e);
  }
  bool CaptureScreenshot(const std::string& path) override { return window_->CaptureScreenshot(path); }
  void PrefetchSprites(const std::vector<std::string>& names) override { window_->PrefetchSprites(names); }
  void Lap() {  // the frame that just ended
    const auto now = std::chrono::steady_clock::now();
    const double cpu = ThreadCpuMs();
    if (started_ && moving_ && timing) {
      wallMs.push_back(std::chrono::duration<double, std::milli>(now - start_).count());
      cpuMs.push_back(cpu - startCpu_);
    }
    started_ = true;
    moving_ = false;
    start_ = now;
    startCpu_ = cpu;
  }
  bool timing = false;
  std::vector<double> wallMs, cpuMs;

 private:
  std::unique_ptr<engine::SdlBackend> window_;
  bool started_ = false, moving_ = false;
  float lastY_ = 0;
  std::chrono::steady_clock::time_point start_;
  double startCpu_ = 0;
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

// A flick: the finger goes down in the middle, moves `pixels` in three steps and lifts;
// then the glide runs out.
void Flick(engine::Engine& e, float pixels) {
  const engine::Vector2 screen = e.screenSize();
  engine::Vector2 at = {screen.x / 2, screen.y / 2};
  e.input.QueuePointerDown(at);
  e.Frame();
  for (int i = 0; i < 3; ++i) {
    at.y += pixels / 3;
    e.input.QueuePointerMove(at);
    e.Frame();
  }
  e.input.QueuePointerUp(at);
  for (int frame = 0, still = 0; frame < 240 && still < 2; ++frame) {
    const float before = ViewY();
    e.Frame();
    still = ViewY() == before ? still + 1 : 0;
  }
}

void MapGlide(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);  // unless the caller chose a driver
  engine::Log::SetEcho(false);
  const std::string sprites = std::string(PLUMTUCK_GENERATED_DIR) + "/sprites";
  if (!std::filesystem::exists(sprites + "/1x/map_level_open.png")) {
    state.SkipWithError(("no sprites in " + sprites + ": build the art target first").c_str());
    return;
  }
  std::vector<double> wall, cpu;
  std::string renderer;
  for (auto _ : state) {
    engine::WindowSettings settings;
    settings.height = static_cast<int>(state.range(0));
    settings.width = settings.height * 9 / 16;
    settings.spritesDir = sprites;
    settings.vsync = false;
    settings.paceFrames = false;
    std::string error;
    auto window = engine::SdlBackend::Create(settings, error);
    if (!window) {
      state.SkipWithError(("no window: " + error).c_str());
      return;
    }
    renderer = window->rendererName();
    auto timed = std::make_unique<TimedWindow>(std::move(window));
    TimedWindow* stopwatch = timed.get();
    ResetClassLevelState();
    {
      engine::Engine e({"", PLUMTUCK_ASSETS_DIR, 1}, std::move(timed));
      RegisterScenes(e);
      e.LoadScene("game");
      for (int i = 0; i < 30; ++i) e.Frame();  // the map shows, its goal badges appear
      if (!LevelManager::THIS || LevelManager::THIS->gameStatus() != GameState::Map) {
        state.SkipWithError("the game did not open on its map");
        return;
      }
      stopwatch->timing = true;
      // Up the map in strong flicks, then back down to level 1.
      for (int i = 0; i < 12; ++i) Flick(e, -600);
      for (int i = 0; i < 12; ++i) Flick(e, 600);
      stopwatch->timing = false;
      e.Quit();
      wall.insert(wall.end(), stopwatch->wallMs.begin(), stopwatch->wallMs.end());
      cpu.insert(cpu.end(), stopwatch->cpuMs.begin(), stopwatch->cpuMs.end());
    }
  }
  state.SetLabel(renderer);
  state.counters["frames"] = static_cast<double>(wall.size());
  state.counters["wall_median_ms"] = Percentile(wall, 0.5);
  state.counters["wall_p99_ms"] = Percentile(wall, 0.99);
  state.counters["cpu_median_ms"] = Percentile(cpu, 0.5);
  state.counters["cpu_p99_ms"] = Percentile(cpu, 0.99);
}

}  // namespace

// The map in the default window and at phone resolution.
BENCHMARK(MapGlide)->Arg(960)->Arg(1920)->Iterations(1)->Unit(benchmark::kMillisecond);
