// The hint scan on a full 9x9 board of six-colour pieces. It runs every two
// seconds while the player idles, and over the whole board before every
// reshuffle: the worst case is a board with no move at all.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_board.h"
#include "rules/ai.h"

namespace {

// The colours step by 1 along rows and columns (mod 3), so no swap makes a line; `withMove`
// then repaints three pieces of the last colour in the last column, the last place the scan looks.
class PaintedBoard {
 public:
  explicit PaintedBoard(bool withMove) : board_(kSize, [](int c, int r) { return (c + r) % 3; }) {
    ai_ = board_.controller().AddComponent<AI>();
    // The bottom piece of the last column moves up to finish the line above it.
    if (withMove)
      for (int r : {kSize - 4, kSize - 3, kSize - 1}) board_.Paint(kSize - 1, r, kColours - 1);
  }
  ~PaintedBoard() { AI::THIS = nullptr; }
  AI& ai() { return *ai_; }

 private:
  static constexpr int kSize = 9;
  static constexpr int kColours = 6;
  BenchBoard board_;
  AI* ai_ = nullptr;
};

void BM_HintScanNoMove(benchmark::State& state) {
  PaintedBoard board(false);
  for (auto _ : state) {
    const bool found = board.ai().FindPossibleMove();
    benchmark::DoNotOptimize(found);
    if (found) state.SkipWithError("expected no move");
  }
}
BENCHMARK(BM_HintScanNoMove);

void BM_HintScanLastMove(benchmark::State& state) {
  PaintedBoard board(true);
  for (auto _ : state) {
    const bool found = board.ai().FindPossibleMove();
    benchmark::DoNotOptimize(found);
    if (!found) state.SkipWithError("expected the move in the last column");
  }
}
BENCHMARK(BM_HintScanLastMove);

}  // namespace
