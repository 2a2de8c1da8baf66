#pragma once
// The map's ten regions, one for each group of 20 levels, named and described
// after the background picture the game shows behind their boards. The level generator gives each region's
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
    {"Meadow", "green hills under a morning sky, with pink flowers",
     "one new idea a level, in the order a player meets them; open boards with cut corners", {0.80, 0.93, 0.74}},
    {"Forest", "rows of trees on green hills",
     "corridors between the trees, colours picked like fruit, wires tied like creepers", {0.95, 0.84, 0.90}},
    {"Beach", "the sea's horizon, waves on the sand and a palm",
     "islands joined by falls, ingredients carried down to the shore", {0.78, 0.88, 0.97}},
    {"Desert", "sand dunes under a hot sky, with two cacti",
     "stepped boards like dunes, solid stone, fixed pillars and layers to dig out", {0.87, 0.87, 0.85}},
    {"Snow", "snowy hills under a pale sky",
     "thriving blocks that spread like drifts through round clearings", {0.72, 0.84, 0.70}},
    {"Volcano", "a crater with lava and smoke above dark rock",
     "double layers of hard rock, wires fused onto them, crystal-shaped boards", {0.85, 0.94, 0.98}},
    {"Night sky", "a crescent moon over the lit windows of a far village",
     "the clock is running: busy crossroads, two colours at once", {0.99, 0.88, 0.70}},
    {"Candy", "lollipops behind pink icing hills, with sprinkles",
     "islands falling onto islands, two kinds of ingredient to bring down", {0.90, 0.92, 0.99}},
    {"Underwater", "light from the surface, seaweed and coral-coloured fish",
     "tall narrow towers and corridors like kelp, wires everywhere, moves and clocks mixed", {0.93, 0.86, 0.66}},
    {"Castle", "battlements and banners on the hills",
     "everything met on the way, combined on the hardest boards", {0.86, 0.78, 0.93}},
}};

/// The region of a level (levels 1…20 are region 0, 181…200 region 9; beyond, the last).
inline int RegionOf(int level) {
  const int r = (level - 1) / kLevelsPerRegion;
  return r < 0 ? 0 : r >= static_cast<int>(kMapRegions.size()) ? static_cast<int>(kMapRegions.size()) - 1 : r;
}
