#pragma once
#include <cstdint>
#include <string>

/// Boosters; the member names are also the stored keys of the booster inventory.
enum class BoostType : int32_t {
  ExtraMoves = 0,
  Packages = 1,
  Stripes = 2,
  ExtraTime = 3,
  Bomb = 4,
  Colorful_bomb = 5,
  Hand = 6,
  Random_color = 7,
  Lolli_Pop = 8,
  Coins = 9,
  None = 10,
};

/// "ExtraMoves", "Packages", ... : the inventory key of a booster.
std::string BoostTypeName(BoostType type);
