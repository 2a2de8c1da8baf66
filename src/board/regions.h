#pragma once
// The ten regions of the game, one per group of 20 levels: the scenery of the
// level backgrounds and of the map's regions share these names and colours.
// Header only and free of any include of the game, so the art generator (which
// links nothing of the game) and the game can both use it.
#include <array>
#include <cstdint>
#include <string_view>

namespace regions {

struct Region {
  std::string_view id;    // "meadow": the background picture is "bg_meadow"
  std::string_view name;  // what the player reads: "Meadow"
  uint32_t sky;           // top of the backdrop, 0xRRGGBB
  uint32_t ground;        // bottom of the backdrop
  uint32_t accent;        // the region's own colour (flowers, lava, sweets, ...)
  uint32_t shade;         // the darker tone of its scenery
};

inline constexpr int kLevelsPerRegion = 20;

// In the order of the levels: levels 1–20 are in the meadow, 181–200 in the castle.
inline constexpr std::array<Region, 10> kRegions = {{
    {"meadow", "Meadow", 0xBFE6F5, 0xB9DE9A, 0xF6B7C8, 0x7FB36A},
    {"forest", "Forest", 0xCFE8D8, 0x8DBF8A, 0xE8C77A, 0x4F8A5B},
    {"beach", "Beach", 0xB8E4F2, 0xF3E0B5, 0x7FCFD8, 0xD8B98A},
    {"desert", "Desert", 0xF8DDB8, 0xEFC98F, 0xE39A6A, 0xC98F5A},
    {"snow", "Snow", 0xD8E6F3, 0xF2F6FA, 0xA9C8E8, 0x9DB3C9},
    {"volcano", "Volcano", 0xE9C2B0, 0x9C7B72, 0xF29A5A, 0x6E5350},
    {"night", "Night sky", 0x3B3F78, 0x5A5A98, 0xF5E7A1, 0x2A2C5A},
    {"candy", "Candy", 0xF9D3E6, 0xF6E2C4, 0xF08FB8, 0xC7A0D8},
    {"underwater", "Underwater", 0x8FD3E0, 0x4C9DBA, 0xF5A98A, 0x3A7F99},
    {"castle", "Castle", 0xD9D3EE, 0xBDB4C9, 0xC9A0DC, 0x8A809E},
}};

/// The region (0 … 9) of a level number (1-based); levels past the last region stay in it.
constexpr int RegionOfLevel(int level) {
  const int k = level <= 0 ? 0 : (level - 1) / kLevelsPerRegion;
  return k < static_cast<int>(kRegions.size()) ? k : static_cast<int>(kRegions.size()) - 1;
}

}  // namespace regions
