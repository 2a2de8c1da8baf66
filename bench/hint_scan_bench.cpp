// The hint scan on a full 9x9 board of six-colour pieces. It runs every two
// seconds while the player idles, and over the whole board before every
// reshuffle: the worst case is a board with no move at all.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"
#include "platform/backend.h"
#include "platform/engine.h"
#include "rules/ai.h"

namespace {

// A headless engine with a controller, its hint search and a painted board. The colours step
// by 1 along rows and columns (mod 3), so no swap makes a line; `withMove` then repaints three
// pieces of the last colour in the last column, the last place the scan looks.
class PaintedBoard {
 public:
  explicit PaintedBoard(bool withMove)
      : engine_(engine::Engine::Config{"", "assets", 7}, std::make_unique<engine::HeadlessBackend>()) {
    auto* controller = engine_.CreateObject("LevelManager");
    lm_ = controller->AddComponent<LevelManager>();
    LevelManager::THIS = LevelManager::Instance = lm_;
    ai_ = controller->AddComponent<AI>();
    lm_->maxCols = lm_->maxRows = kSize;
    lm_->squaresArray.assign(kSize * kSize, nullptr);
    for (int r = 0; r < kSize; ++r) {
      for (int c = 0; c < kSize; ++c) {
        auto* square = engine_.CreateObject("Square")->AddComponent<Square>();
        square->col = c;
        square->row = r;
        auto* piece = engine_.CreateObject("Item")->AddComponent<Item>();
        for (int k = 0; k < kColours; ++k) piece->items.push_back("item_" + std::to_string(k));
        piece->COLOR = (c + r) % 3;
        piece->square = square;
        square->item = piece;
        lm_->squaresArray[static_cast<size_t>(c + r * kSize)] = square;
      }
    }
    if (withMove) {
      // The bottom piece of the last column moves up to finish the line above it.
      for (int r : {kSize - 4, kSize - 3, kSize - 1}) lm_->GetSquare(kSize - 1, r)->item->COLOR = kColours - 1;
    }
  }
  ~PaintedBoard() {
    LevelManager::THIS = LevelManager::Instance = nullptr;
    AI::THIS = nullptr;
  }
  AI& ai() { return *ai_; }

 private:
  static constexpr int kSize = 9;
  static constexpr int kColours = 6;
  engine::Engine engine_;
  LevelManager* lm_ = nullptr;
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
