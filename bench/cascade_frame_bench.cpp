// The whole frame (game, drawing and present) while a full board cascades:
// the bot plays a shipped level in an SDL window without a display, every
// frame standing for 1/60 s of play, and each frame in which pieces fall or
// are being destroyed is timed. Medians and 99th percentiles, wall clock and
// the main thread's CPU. The renderer is the one the game would take here
// (software without a GPU); SDL_RENDER_DRIVER=opengl asks for OpenGL.
//
//   build/release/bench/cascade_frame_bench
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/bot.h"
#include "game/class_state.h"
#include "game/level_manager.h"
#include "game/scenes.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"

namespace {

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// The window, with a fixed frame time and a stopwatch on every frame.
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
    const LevelManager* lm = LevelManager::THIS;
    cascading_ = lm && lm->gameStatus() == GameState::Playing && (!lm->IsAllItemsFallDown() || !lm->IsAllDestoyFinished());
    window_->Draw(e);
  }
  bool CaptureScreenshot(const std::string& path) override { return window_->CaptureScreenshot(path); }
  void PrefetchSprites(const std::vector<std::string>& names) override { window_->PrefetchSprites(names); }
  void Lap() {  // the frame that just ended
    const auto now = std::chrono::steady_clock::now();
    const double cpu = ThreadCpuMs();
    if (started_ && cascading_) {
      wallMs.push_back(std::chrono::duration<double, std::milli>(now - start_).count());
      cpuMs.push_back(cpu - startCpu_);
    }
    started_ = true;
    cascading_ = false;
    start_ = now;
    startCpu_ = cpu;
  }
  std::vector<double> wallMs, cpuMs;

 private:
  std::unique_ptr<engine::SdlBackend> window_;
  bool started_ = false, cascading_ = false;
  std::chrono::steady_clock::time_point start_;
  double startCpu_ = 0;
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

void CascadeFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);  // unless the caller chose a driver
  engine::Log::SetEcho(false);
  const std::string sprites = std::string(PLUMTUCK_GENERATED_DIR) + "/sprites";
  if (!std::filesystem::exists(sprites + "/1x/item_0.png")) {
    state.SkipWithError(("no sprites in " + sprites + ": build the art target first").c_str());
    return;
  }
  std::vector<double> wall, cpu;
  std::string renderer;
  for (auto _ : state) {
    engine::WindowSettings settings;
    settings.height = static_cast<int>(state.range(1));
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
      e.settings().SetInt("OpenLevel", static_cast<int>(state.range(0)));
      e.settings().SetInt("OpenLevelTest", static_cast<int>(state.range(0)));
      e.LoadScene("game");
      PlayWithBot(e, 20);  // the first moves: cascades enough to time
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

// Level 3 (a 9 × 9 board), its first 20 s of play, in the default window and at phone resolution.
BENCHMARK(CascadeFrame)->Args({3, 960})->Args({3, 1920})->Iterations(1)->Unit(benchmark::kMillisecond);
