// The two match finders on a full 9x9 board holding a few lines: the board
// scan runs after every fall of the resolution loop, the group finder once
// per clearing round.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/combine_manager.h"
#include "pieces/item.h"
#include "platform/backend.h"
#include "platform/engine.h"

namespace {

// A headless engine with a controller and a painted board. The background
// colours step by 1 across and by 2 down (mod 5), so they line up nowhere;
// over them: a row of 4, a column of 5, an L and a cross (6 runs, 4 groups).
class PaintedBoard {
 public:
  PaintedBoard()
      : engine_(engine::Engine::Config{"", "assets", 7}, std::make_unique<engine::HeadlessBackend>()) {
    lm_ = engine_.CreateObject("LevelManager")->AddComponent<LevelManager>();
    LevelManager::THIS = LevelManager::Instance = lm_;
    lm_->combineManager = std::make_unique<CombineManager>();
    lm_->maxCols = lm_->maxRows = kSize;
    lm_->squaresArray.assign(kSize * kSize, nullptr);
    for (int r = 0; r < kSize; ++r) {
      for (int c = 0; c < kSize; ++c) {
        auto* square = engine_.CreateObject("Square")->AddComponent<Square>();
        square->col = c;
        square->row = r;
        auto* piece = engine_.CreateObject("Item")->AddComponent<Item>();
        piece->COLOR = (c + 2 * r) % 5;
        piece->square = square;
        square->item = piece;
        lm_->squaresArray[static_cast<size_t>(c + r * kSize)] = square;
      }
    }
    auto paint = [&](int colour, std::initializer_list<std::pair<int, int>> cells) {
      for (auto [c, r] : cells) lm_->GetSquare(c, r)->item->COLOR = colour;
    };
    paint(5, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    paint(5, {{8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}});
    paint(6, {{2, 6}, {2, 7}, {2, 8}, {3, 8}, {4, 8}});
    paint(7, {{5, 3}, {4, 4}, {5, 4}, {6, 4}, {5, 5}});
  }
  ~PaintedBoard() { LevelManager::THIS = LevelManager::Instance = nullptr; }
  LevelManager& lm() { return *lm_; }

 private:
  static constexpr int kSize = 9;
  engine::Engine engine_;
  LevelManager* lm_ = nullptr;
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
