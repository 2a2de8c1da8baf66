#pragma once
// The level as its file gives it: what the loader fills, under the file's names.
#include <array>
#include <vector>

#include "board/types.h"

struct LevelData {
  int currentLevel = 1;
  Target target = Target::SCORE;
  int maxCols = 9;
  int maxRows = 9;
  LIMIT limitType = LIMIT::MOVES;
  int Limit = 30;
  int colorLimit = 0;
  int star1 = 0, star2 = 0, star3 = 0;
  std::array<int, 2> ingrCountTarget{};
  std::array<CollectItems, 2> collectItems{};
  std::array<Ingredients, 2> ingrTarget{};
  int targetScore = 0;
  // Before any level is loaded the table holds no records, so a grid line without a SIZE line fails.
  std::vector<SquareBlocks> levelSquaresFile;
};
