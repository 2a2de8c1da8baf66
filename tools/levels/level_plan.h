#pragma once
// The map's plan: for each level, what it teaches or combines, its goal, its
// board's shape, its obstacles and colours, and the win rate it is tuned to.
// The difficulty model lives here; bot plays then set the limit and stars.
#include <cstdint>
#include <string>

#include "board_shapes.h"
#include "level_design.h"

struct LevelRecipe {
  int level = 0;
  int region = 0;
  bool hard = false;        // every fifth level: a harder one, then an easier one
  std::string idea;         // what the level teaches or combines
  Goal goal = Goal::Score;
  LimitKind limitKind = LimitKind::Moves;
  bool twoSlots = false;    // two colours or two ingredients at once
  Shape shape = Shape::Rounded;
  int colours = 4;
  // Obstacles, in mirrored placements (a placement is a cell and its mirror image).
  int wires = 0;
  int solids = 0;
  int undestroyables = 0;
  int thriving = 0;         // thriving blocks to start with
  int layerCells = 0;       // cells with block layers (block goals only)
  int doublePercent = 0;    // share of those with two layers
  int layerPattern = -1;    // how the layers are laid out (compose.cpp); -1: drawn at random
  bool wiresOnLayers = false;
  double pressure = 0;      // 0 at the start of the map, 1 at its end
  int targetWinPercent = 100;
};

/// The win rate a level is tuned to: it falls along the map in steps of 20
/// levels; within a step every fifth level is a hard one and the level after
/// it an easier one. The first nine levels, which teach, are meant to be won.
int TargetWinPercent(int level);

/// True for the hard levels of the rhythm: every fifth level from level 10
/// (the nine before it teach).
bool IsHardLevel(int level);

/// The plan of one level of the map made from `seed`.
LevelRecipe PlanLevel(int level, uint64_t seed);
