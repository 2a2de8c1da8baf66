// The whole frame (game, drawing and present) while the level map glides: the
// game opens on its map of 200 levels in an SDL window without a display, a
// finger flicks the map up and down its length, and each frame in which the
// view moves is timed. Medians and 99th percentiles, wall clock and the main
// thread's CPU, as the cascade frame benchmark reports them.
//
//   build/release/bench/map_glide_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/class_state.h"
#include "game/level_manager.h"
#include "game/scenes.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "timed_window.h"

namespace {

float ViewY() {
  const engine::Camera* cam = engine::Camera::main();
  return cam ? cam->transform().position().y : 0;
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
  std::vector<double> wall, cpu;
  std::string renderer;
  for (auto _ : state) {
    // A frame counts while timing, when the view moved since the last one.
    bool timing = false;
    float lastY = 0;
    auto moved = [&] {
      const float y = ViewY();
      const bool counts = timing && y != lastY;
      lastY = y;
      return counts;
    };
    auto timed = bench::OpenTimedWindow(state, static_cast<int>(state.range(0)),
                                        std::string(PLUMTUCK_GENERATED_DIR) + "/sprites", "map_level_open", moved,
                                        renderer);
    if (!timed) return;
    bench::TimedWindow* stopwatch = timed.get();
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
      timing = true;
      // Up the map in strong flicks, then back down to level 1.
      for (int i = 0; i < 12; ++i) Flick(e, -600);
      for (int i = 0; i < 12; ++i) Flick(e, 600);
      timing = false;
      e.Quit();
      wall.insert(wall.end(), stopwatch->wallMs.begin(), stopwatch->wallMs.end());
      cpu.insert(cpu.end(), stopwatch->cpuMs.begin(), stopwatch->cpuMs.end());
    }
  }
  bench::ReportFrames(state, renderer, wall, cpu);
}

}  // namespace

// The map in the default window and at phone resolution.
BENCHMARK(MapGlide)->Arg(960)->Arg(1920)->Iterations(1)->Unit(benchmark::kMillisecond);
