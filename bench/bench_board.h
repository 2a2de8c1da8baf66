/*
 * Builds the board by hand, linking each cell and its piece both ways, with no level loaded and no
 * frame run. The level manager is published through two static pointers that the destructor
 * clears, so keep just one board alive at a time.
 */
#pragma once
// A headless engine with a controller and a full square board of plain pieces, for the
// benchmarks of the board's searches. `colour(col, row)` paints each piece.
#include <functional>
#include <memory>
#include <string>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"
#include "platform/backend.h"
#include "platform/engine.h"

class BenchBoard {
 public:
  BenchBoard(int size, const std::function<int(int, int)>& colour)
      : engine_(engine::Engine::Config{"", "assets", 7}, std::make_unique<engine::HeadlessBackend>()) {
    controller_ = engine_.CreateObject("LevelManager");
    lm_ = controller_->AddComponent<LevelManager>();
    LevelManager::THIS = LevelManager::Instance = lm_;
    lm_->maxCols = lm_->maxRows = size;
    lm_->squaresArray.assign(static_cast<size_t>(size * size), nullptr);
    for (int r = 0; r < size; ++r)
      for (int c = 0; c < size; ++c) {
        auto* square = engine_.CreateObject("Square")->AddComponent<Square>();
        square->board = lm_;
        square->col = c;
        square->row = r;
        auto* piece = engine_.CreateObject("Item")->AddComponent<Item>();
        for (int k = 0; k < 6; ++k) piece->items.push_back("item_" + std::to_string(k));
        piece->COLOR = colour(c, r);
        piece->square = square;
        square->item = piece;
        // Cells lie row by row: on a 9-wide board, column 2 of row 3 goes to index 2 + 3 * 9 = 29.
        lm_->squaresArray[static_cast<size_t>(c + r * size)] = square;
      }
  }
  // This body runs before the engine member is destroyed, so both statics are already null during
  // its teardown.
  ~BenchBoard() { LevelManager::THIS = LevelManager::Instance = nullptr; }
  BenchBoard(const BenchBoard&) = delete;
  BenchBoard& operator=(const BenchBoard&) = delete;

  LevelManager& lm() { return *lm_; }
  engine::GameObject& controller() { return *controller_; }
  // The position must be on the board and its cell must hold a piece, as neither pointer is
  // checked.
  void Paint(int col, int row, int colour) { lm_->GetSquare(col, row)->item->COLOR = colour; }

 private:
  engine::Engine engine_;
  engine::GameObject* controller_ = nullptr;
  LevelManager* lm_ = nullptr;
};
