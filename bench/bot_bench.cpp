// The bot playing a whole shipped level headless, as `plumtuck --headless
// --level N --bot` does but with the settings kept in memory (no disk): the
// CPU time per level and the moves it makes per CPU-second, on one thread.
//
//   build/release/bench/bot_bench
//
// The moves counter is a rate over CPU time. Every iteration replays the
// same seed, so each one plays exactly the same game.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/bot.h"
#include "game/class_state.h"
#include "game/scenes.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

// The one place this benchmark touches the game: prepare a level and let the bot play it.
BotResult PlayLevel(int level, uint64_t seed) {
  ResetClassLevelState();
  engine::Engine e({"", PLUMTUCK_ASSETS_DIR, seed}, std::make_unique<engine::HeadlessBackend>());
  RegisterScenes(e);
  e.settings().SetInt("OpenLevel", level);
  e.settings().SetInt("OpenLevelTest", level);
  e.LoadScene("game");
  BotResult r = PlayWithBot(e);
  e.Quit();
  return r;
}

void BotPlaysLevel(benchmark::State& state) {
  engine::Log::SetEcho(false);
  const int level = static_cast<int>(state.range(0));
  int moves = 0;
  bool finished = true;
  for (auto _ : state) {
    const BotResult r = PlayLevel(level, 1);
    moves += r.moves;
    finished = finished && r.finished;
  }
  if (!finished) state.SkipWithError("the bot did not finish the level");
  state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["moves/level"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BotPlaysLevel)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
