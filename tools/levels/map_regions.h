#pragma once
// The map's ten regions, one for each group of 20 levels, with the background
// the game shows behind their boards. The level generator gives each region's
// levels their character; the curve tints each region's stretch of the plot.
#include <array>

struct MapRegion {
  const char* name;
  const char* background;  // what the region's background picture shows
  const char* character;   // what its levels are like
  double tint[3];          // the region's colour on the plot, red, green, blue in 0…1
};

constexpr int kLevelsPerRegion = 20;

inline constexpr std::array<MapRegion, 10> kMapRegions{{
    {"Plum Meadow", "a green meadow at the foot of the hill in morning light",
     "one new idea a level, in the order a player meets them; open boards with cut corners", {0.80, 0.93, 0.74}},
    {"Orchard Rows", "rows of plum trees with long shadows",
     "corridors between the trees, colours picked like fruit, wires tied like trellises", {0.95, 0.84, 0.90}},
    {"Millpond", "the millpond, its wheel and the stream below",
     "islands joined by falls, ingredients carried down the stream", {0.78, 0.88, 0.97}},
    {"Quarry Steps", "grey stone terraces cut into the hillside",
     "stepped boards, solid stone, fixed pillars and layers to dig out", {0.87, 0.87, 0.85}},
    {"Bramble Wood", "a dark wood grown over with brambles",
     "thriving blocks that spread like brambles through round clearings", {0.72, 0.84, 0.70}},
    {"Frost Hollow", "a snowy hollow with a frozen pond",
     "double layers of ice, wires frozen onto them, crystal-shaped boards", {0.85, 0.94, 0.98}},
    {"Lantern Market", "an evening market under paper lanterns",
     "the clock is running: busy crossroads of stalls, two colours at once", {0.99, 0.88, 0.70}},
    {"Cloud Bridges", "islands in the sky above the clouds",
     "islands falling onto islands, two kinds of ingredient to bring down", {0.90, 0.92, 0.99}},
    {"Clockwork Tower", "brass gears inside the old clock tower",
     "tall narrow towers and corridors, wires everywhere, moves and clocks mixed", {0.93, 0.86, 0.66}},
    {"Plum Summit", "the hilltop and its great plum tree at dusk",
     "everything met on the way, combined on the hardest boards", {0.86, 0.78, 0.93}},
}};

/// The region of a level (levels 1…20 are region 0, 181…200 region 9; beyond, the last).
inline int RegionOf(int level) {
  const int r = (level - 1) / kLevelsPerRegion;
  return r < 0 ? 0 : r >= static_cast<int>(kMapRegions.size()) ? static_cast<int>(kMapRegions.size()) - 1 : r;
}
