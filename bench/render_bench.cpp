// The CPU time of drawing one frame of a full 9×9 board (cells, block layers,
// a piece on every cell, the frame: 235 sprites) and a few labels with
// the SDL renderer, without a display (SDL_VIDEODRIVER offscreen unless set).
// The renderer is the one the game takes: without a GPU that is SDL's software
// renderer, whichever video driver; SDL_RENDER_DRIVER=opengl asks for OpenGL
// (Mesa's llvmpipe without a GPU). The label names the renderer used.
//
//   build/release/bench/render_bench
//   SDL_RENDER_DRIVER=opengl build/release/bench/render_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "demo_board.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"

namespace {

std::string SpritesDir() {
  if (const char* env = std::getenv("PLUMTUCK_GENERATED"); env && *env) return std::string(env) + "/sprites";
  return std::string(PLUMTUCK_GENERATED_DIR) + "/sprites";
}

void AddLabels(engine::Engine& e) {
  auto* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  const char* texts[] = {"Score 12480", "Moves 17", "Target\n3 / 5", "Level 12"};
  float y = 560;
  for (const char* t : texts) {
    auto* label = e.CreateObject("Label", canvas)->AddComponent<engine::TextLabel>();
    label->transform().localPosition = {0, y, 0};
    label->size = {600, 80};
    label->text = t;
    label->outlineColor = {0.1f, 0.05f, 0.2f, 1};
    y -= 90;
  }
}

void DrawBoard(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);  // unless the caller chose a driver
  const std::string sprites = SpritesDir();
  if (!std::filesystem::exists(sprites + "/1x/item_0.png")) {
    state.SkipWithError(("no sprites in " + sprites + ": build the art target first").c_str());
    return;
  }
  engine::WindowSettings settings;
  settings.height = static_cast<int>(state.range(0));
  settings.width = settings.height * 9 / 16;
  settings.spritesDir = sprites;
  settings.vsync = false;
  settings.paceFrames = false;
  settings.skipUnchangedFrames = false;  // the same board every time: draw it every time
  std::string error;
  auto backend = engine::SdlBackend::Create(settings, error);
  if (!backend) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  engine::SdlBackend* window = backend.get();
  engine::Engine e({}, std::move(backend));
  BuildDemoBoard(e, 6.63f);
  AddLabels(e);
  const auto sprites_drawn = e.FindObjectsOfType<engine::SpriteRenderer>().size();
  for (int i = 0; i < 10; ++i) window->Draw(e);  // loads every picture and text first
  for (auto _ : state) window->Draw(e);
  state.counters["sprites"] = static_cast<double>(sprites_drawn);
  state.SetLabel(window->rendererName() + " " + std::to_string(settings.width) + "x" +
                 std::to_string(settings.height));
}

// Main-thread CPU: what the game's own frame loop spends on drawing.
BENCHMARK(DrawBoard)->Arg(960)->Arg(1920)->Unit(benchmark::kMillisecond);
// The whole process (llvmpipe draws on worker threads), against the wall clock.
BENCHMARK(DrawBoard)->Name("DrawBoard/process")->Arg(960)->Arg(1920)->MeasureProcessCPUTime()->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
