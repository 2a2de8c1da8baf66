/*
 * Turns a booster into the key under which BoostIcon reads its owned count, so a changed string
 * would no longer find counts stored under the old one.
 */
#include "rules/boost_type.h"

std::string BoostTypeName(BoostType type) {
  switch (type) {
    case BoostType::ExtraMoves: return "ExtraMoves";
    case BoostType::Packages: return "Packages";
    case BoostType::Stripes: return "Stripes";
    case BoostType::ExtraTime: return "ExtraTime";
    case BoostType::Bomb: return "Bomb";
    case BoostType::Colorful_bomb: return "Colorful_bomb";
    case BoostType::Hand: return "Hand";
    case BoostType::Random_color: return "Random_color";
    case BoostType::Lolli_Pop: return "Lolli_Pop";
    case BoostType::Coins: return "Coins";
    case BoostType::None: return "None";
  }
  // Reached only by a value outside the enum, such as a cast 11.
  return "None";
}
