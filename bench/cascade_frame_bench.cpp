// The whole frame (game, drawing and present) while a full board cascades:
// the bot plays a shipped level in an SDL window without a display, every
// frame standing for 1/60 s of play, and each frame in which pieces fall or
// are being destroyed is timed. Medians and 99th percentiles, wall clock and
// the main thread's CPU. The renderer is the one the game would take here
// (software without a GPU); SDL_RENDER_DRIVER=opengl asks for OpenGL.
//
//   build/release/bench/cascade_frame_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/bot.h"
#include "game/class_state.h"
#include "game/level_manager.h"
#include "game/scenes.h"
#include "platform/engine.h"
#include "timed_window.h"

namespace {

void CascadeFrame(benchmark::State& state) {
  // A frame counts while pieces fall or are being destroyed.
  auto cascading = [] {
    const LevelManager* lm = LevelManager::THIS;
    return lm && lm->gameStatus() == GameState::Playing && (!lm->IsAllItemsFallDown() || !lm->IsAllDestoyFinished());
  };
  std::vector<double> wall, cpu;
  std::string renderer;
  for (auto _ : state) {
    auto timed = bench::OpenTimedWindow(state, static_cast<int>(state.range(1)),
                                        std::string(PLUMTUCK_GENERATED_DIR) + "/sprites", "item_0", cascading, renderer);
    if (!timed) return;
    bench::TimedWindow* stopwatch = timed.get();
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
  bench::ReportFrames(state, renderer, wall, cpu);
}

}  // namespace

// Level 3 (a 9 × 9 board), its first 20 s of play, in the default window and at phone resolution.
BENCHMARK(CascadeFrame)->Args({3, 960})->Args({3, 1920})->Iterations(1)->Unit(benchmark::kMillisecond);
