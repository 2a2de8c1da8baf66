#include "level_plan.h"

#include <algorithm>
#include <vector>

#include "map_regions.h"
#include "rng.h"

namespace {

// The first region teaches one idea a level, in the order a player meets
// them, then combines two at a time.
struct Lesson {
  const char* idea;
  Goal goal;
  LimitKind limit;
  bool two;
  Shape shape;
  int colours, wires, solids, undestroyables, thriving, doublePercent;
};

constexpr LimitKind M = LimitKind::Moves, T = LimitKind::Time;

const Lesson kMeadow[kLevelsPerRegion] = {
    {"a plain score level", Goal::Score, M, false, Shape::Rounded, 4, 0, 0, 0, 0, 0},
    {"collecting a colour", Goal::Collect, M, false, Shape::Rounded, 4, 0, 0, 0, 0, 0},
    {"block layers", Goal::Blocks, M, false, Shape::Pillars, 4, 0, 0, 0, 0, 0},
    {"an ingredient to bring down", Goal::Ingredient, M, false, Shape::Rounded, 4, 0, 0, 0, 0, 0},
    {"wires", Goal::Collect, M, false, Shape::Octagon, 4, 3, 0, 0, 0, 0},
    {"solid blocks", Goal::Score, M, false, Shape::Pillars, 4, 0, 3, 0, 0, 0},
    {"thriving blocks", Goal::Collect, M, false, Shape::Rounded, 4, 0, 0, 0, 1, 0},
    {"a time limit", Goal::Score, T, false, Shape::Octagon, 4, 0, 0, 0, 0, 0},
    {"two goals at once", Goal::Collect, M, true, Shape::Pillars, 4, 0, 0, 0, 0, 0},
    {"block layers under wires", Goal::Blocks, M, false, Shape::Ring, 4, 3, 0, 0, 0, 0},
    {"colours between solid blocks", Goal::Collect, M, false, Shape::Lanes, 4, 0, 2, 0, 0, 0},
    {"double layers", Goal::Blocks, M, false, Shape::Octagon, 4, 0, 0, 0, 0, 50},
    {"an ingredient past wires", Goal::Ingredient, M, false, Shape::Arch, 4, 3, 0, 0, 0, 0},
    {"colours on the clock", Goal::Collect, T, false, Shape::Pillars, 4, 0, 0, 0, 0, 0},
    {"two ingredients", Goal::Ingredient, M, true, Shape::Rounded, 4, 0, 0, 0, 0, 0},
    {"score among thriving and solid blocks", Goal::Score, M, false, Shape::Islands, 5, 0, 2, 0, 1, 0},
    {"layers around solid blocks", Goal::Blocks, M, false, Shape::Pillars, 4, 0, 2, 0, 0, 20},
    {"two colours and a thriving block", Goal::Collect, M, true, Shape::Rounded, 5, 0, 0, 0, 1, 0},
    {"layers on the clock", Goal::Blocks, T, false, Shape::Diamond, 4, 2, 0, 0, 0, 0},
    {"layers among wires, solid and thriving blocks", Goal::Blocks, M, false, Shape::Ring, 5, 2, 2, 0, 1, 30},
};

// The later regions: how often each goal comes, how often the clock runs,
// their board shapes and how much of each obstacle they use (0 none … 3 a lot).
struct Character {
  std::vector<int> goalWeights;  // score, collect, ingredient, blocks
  int timePercent;
  std::vector<Shape> shapes;
  int wires, solids, undestroyables, thriving;
  int doublePercent;
  bool wiresOnLayers;
  int coloursLow, coloursHigh;
  int twoPercent;
  // The region's first level shows what is new in it.
  Goal firstGoal;
  Shape firstShape;
  const char* firstIdea;
};

const Character kCharacters[] = {
    // Orchard Rows
    {{2, 5, 1, 2}, 10, {Shape::Lanes, Shape::Hourglass, Shape::Pillars, Shape::Rounded}, 2, 1, 0, 0, 20, false, 4, 5, 40,
     Goal::Collect, Shape::Lanes, "corridors between the trees"},
    // Millpond
    {{2, 2, 5, 1}, 10, {Shape::Islands, Shape::Sieve, Shape::Ring, Shape::Arch}, 1, 1, 0, 1, 20, false, 4, 5, 40,
     Goal::Ingredient, Shape::Islands, "islands joined by falls"},
    // Quarry Steps
    {{2, 2, 1, 5}, 10, {Shape::Pyramid, Shape::Octagon, Shape::Pillars, Shape::Plus}, 1, 3, 2, 0, 35, false, 5, 5, 40,
     Goal::Blocks, Shape::Pyramid, "pillars that never break"},
    // Bramble Wood
    {{3, 3, 2, 2}, 15, {Shape::Heart, Shape::Octagon, Shape::Ring, Shape::Rounded}, 1, 1, 1, 3, 30, false, 5, 5, 40,
     Goal::Score, Shape::Octagon, "brambles everywhere"},
    // Frost Hollow
    {{1, 2, 1, 6}, 15, {Shape::Diamond, Shape::Octagon, Shape::Plus, Shape::Ring}, 2, 1, 1, 1, 70, true, 5, 5, 50,
     Goal::Blocks, Shape::Diamond, "wires frozen onto layers"},
    // Lantern Market
    {{3, 5, 1, 1}, 70, {Shape::Plus, Shape::Rounded, Shape::Lanes, Shape::Pillars}, 1, 2, 1, 1, 40, false, 5, 6, 60,
     Goal::Collect, Shape::Plus, "six colours on the clock"},
    // Cloud Bridges
    {{2, 2, 5, 1}, 20, {Shape::SkyIslands, Shape::Islands, Shape::Sieve, Shape::Diamond}, 1, 1, 1, 1, 40, false, 5, 5, 60,
     Goal::Ingredient, Shape::SkyIslands, "islands falling onto islands"},
    // Clockwork Tower
    {{2, 3, 2, 3}, 40, {Shape::Tower, Shape::Lanes, Shape::Hourglass, Shape::Pillars}, 3, 2, 2, 1, 50, true, 5, 6, 50,
     Goal::Blocks, Shape::Tower, "a tower of wires"},
    // Plum Summit
    {{2, 3, 2, 3}, 30, {Shape::Heart, Shape::Octagon, Shape::SkyIslands, Shape::Plus, Shape::Ring, Shape::Hourglass}, 2,
     2, 1, 2, 60, true, 5, 6, 70, Goal::Collect, Shape::Heart, "everything at once"},
};

const char* GoalWord(Goal g) {
  switch (g) {
    case Goal::Score: return "score";
    case Goal::Collect: return "colours";
    case Goal::Ingredient: return "ingredients";
    case Goal::Blocks: return "layers";
  }
  return "";
}

// How much of an obstacle a level of the region gets, from the region's 0…3.
int Amount(Rng& rng, int regionLevel, bool hard) {
  if (regionLevel <= 0) return 0;
  int a = rng.Between(regionLevel >= 2 ? 1 : 0, regionLevel);
  if (hard) ++a;
  return a;
}

// The goals of a region's levels: drawn from its mix, never three of one in a row.
// Ingredients are brought down by the bot less surely than any other goal
// (it does not aim for them), so they stand where a level may be harder: never
// first in a run of five, where a level must be easier than the hard one before.
std::vector<Goal> RegionGoals(const Character& c, int region, uint64_t seed) {
  Rng rng(Rng::Mix(seed, static_cast<uint64_t>(region), 2));
  std::vector<Goal> goals{c.firstGoal};
  while (goals.size() < static_cast<size_t>(kLevelsPerRegion)) {
    const size_t n = goals.size();
    std::vector<int> weights = c.goalWeights;
    const int p = static_cast<int>(n % 5);
    if (p <= 1) weights[static_cast<size_t>(Goal::Ingredient)] = 0;
    if (p == 4) weights[static_cast<size_t>(Goal::Ingredient)] *= 2;
    Goal g = static_cast<Goal>(rng.Weighted(weights));
    while (n >= 2 && goals[n - 1] == g && goals[n - 2] == g) g = static_cast<Goal>(rng.Weighted(weights));
    goals.push_back(g);
  }
  return goals;
}

// The most often the bot wins a level of the goal, however long it plays:
// an ingredient can stay stuck in a column the bot never clears under.
int ReachableWinPercent(Goal goal, bool twoSlots) {
  if (goal != Goal::Ingredient) return 100;
  return twoSlots ? 45 : 70;
}

}  // namespace

bool IsHardLevel(int level) { return level >= 10 && level % 5 == 0; }

int TargetWinPercent(int level) {
  if (level <= 9) return 95;
  const int region = RegionOf(level), i = (level - 1) % kLevelsPerRegion;
  const int base = 93 - (45 * region) / 10;
  static constexpr int kOffsets[4] = {6, 3, 0, -3};
  int w = IsHardLevel(level) ? base - (region == 0 ? 22 : 30) - (i == kLevelsPerRegion - 1 ? 5 : 0)
                             : base + kOffsets[i % 5];
  return std::clamp(w, 25, 100);
}

LevelRecipe PlanLevel(int level, uint64_t seed) {
  LevelRecipe r;
  r.level = level;
  r.region = RegionOf(level);
  r.hard = IsHardLevel(level);
  r.pressure = std::clamp((level - 1) / 199.0, 0.0, 1.0);
  r.targetWinPercent = TargetWinPercent(level);
  const int i = (level - 1) % kLevelsPerRegion;
  Rng rng(Rng::Mix(seed, static_cast<uint64_t>(level), 1));

  if (r.region == 0 && level <= kLevelsPerRegion) {
    const Lesson& l = kMeadow[i];
    r.idea = l.idea;
    r.goal = l.goal;
    r.limitKind = l.limit;
    r.twoSlots = l.two;
    r.shape = l.shape;
    r.colours = l.colours;
    r.wires = l.wires;
    r.solids = l.solids;
    r.undestroyables = l.undestroyables;
    r.thriving = l.thriving;
    r.doublePercent = l.doublePercent;
    r.layerCells = r.goal == Goal::Blocks ? 10 + rng.Between(0, 4) : 0;
    r.layerPattern = 1;  // a first look at layers: in the middle, where they are easy to reach
    r.targetWinPercent = std::min(r.targetWinPercent, ReachableWinPercent(r.goal, r.twoSlots));
    return r;
  }

  const Character& c = kCharacters[r.region - 1];
  if (i == 0) {
    r.goal = c.firstGoal;
    r.shape = c.firstShape;
    r.idea = c.firstIdea;
  } else {
    r.goal = RegionGoals(c, r.region, seed)[static_cast<size_t>(i)];
    r.shape = rng.Pick(c.shapes);
  }
  r.limitKind = rng.Chance(c.timePercent) ? LimitKind::Time : LimitKind::Moves;
  r.twoSlots = (r.goal == Goal::Collect || r.goal == Goal::Ingredient) && rng.Chance(c.twoPercent);
  if (r.goal == Goal::Ingredient && !r.hard && r.targetWinPercent > 50) r.twoSlots = false;
  r.colours = std::min(6, rng.Between(c.coloursLow, c.coloursHigh) + (r.hard && rng.Chance(50) ? 1 : 0));
  r.wires = Amount(rng, c.wires, r.hard) * 2;
  r.solids = Amount(rng, c.solids, r.hard) * 2;
  r.undestroyables = std::min(3, Amount(rng, c.undestroyables, false));
  r.thriving = std::min(3, Amount(rng, c.thriving, r.hard && c.thriving > 0));
  if (r.goal == Goal::Blocks) {
    r.layerCells = 12 + static_cast<int>(20 * r.pressure) + (r.hard ? 6 : 0) + rng.Between(0, 6);
    r.doublePercent = std::clamp(c.doublePercent + rng.Between(-15, 15), 0, 90);
    r.wiresOnLayers = c.wiresOnLayers;
  }
  r.targetWinPercent = std::min(r.targetWinPercent, ReachableWinPercent(r.goal, r.twoSlots));
  if (r.idea.empty()) {
    r.idea = std::string(GoalWord(r.goal)) + (r.limitKind == LimitKind::Time ? " on the clock" : "") + " on a " +
             ShapeName(r.shape) + " board";
  }
  return r;
}
