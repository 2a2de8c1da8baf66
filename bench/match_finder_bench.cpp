// The two match finders on a full 9x9 board holding a few lines: the board
// scan runs after every fall of the resolution loop, the group finder once
// per clearing round.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_board.h"
#include "pieces/combine_manager.h"

namespace {

// The background colours step by 1 across and by 2 down (mod 5), so they line up nowhere;
// over them: a row of 4, a column of 5, an L and a cross (6 runs, 4 groups).
class PaintedBoard {
 public:
  PaintedBoard() : board_(9, [](int c, int r) { return (c + 2 * r) % 5; }) {
    board_.lm().combineManager = std::make_unique<CombineManager>(board_.lm());
    auto paint = [&](int colour, std::initializer_list<std::pair<int, int>> cells) {
      for (auto [c, r] : cells) board_.Paint(c, r, colour);
    };
    paint(5, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    paint(5, {{8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}});
    paint(6, {{2, 6}, {2, 7}, {2, 8}, {3, 8}, {4, 8}});
    paint(7, {{5, 3}, {4, 4}, {5, 4}, {6, 4}, {5, 5}});
  }
  LevelManager& lm() { return board_.lm(); }

 private:
  BenchBoard board_;
};

void BM_GetMatches(benchmark::State& state) {
  PaintedBoard board;
  for (auto _ : state) {
    auto runs = board.lm().GetMatches();
    benchmark::DoNotOptimize(runs);
    if (runs.size() != 6) state.SkipWithError("expected 6 runs");
  }
}
BENCHMARK(BM_GetMatches);

void BM_GetCombine(benchmark::State& state) {
  PaintedBoard board;
  for (auto _ : state) {
    auto groups = board.lm().combineManager->GetCombine();
    benchmark::DoNotOptimize(groups);
    if (groups.size() != 4) state.SkipWithError("expected 4 groups");
  }
}
BENCHMARK(BM_GetCombine);

}  // namespace
