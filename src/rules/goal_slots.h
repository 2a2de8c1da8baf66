#pragma once
// The two goal slots of a level as the goal panel and the level-start banner
// show them: two slots asking for the same thing shown as one, and a slot's
// icon picture chosen from the level's goal pictures.
#include <array>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/ui.h"

/// Two slots that ask for the same thing become one slot asking for both counts. Whichever
/// of the panel and the banner runs first merges; the other then finds slot 1 empty.
template <typename Kind>
void MergeSameSlots(std::array<int, 2>& counts, std::array<Kind, 2>& kinds) {
  if (counts[0] > 0 && counts[1] > 0 && kinds[0] == kinds[1]) {
    counts[0] += counts[1];
    counts[1] = 0;
    kinds[1] = Kind{};
  }
}

/// Shows goal picture `index` on an icon; an index there is no picture for keeps the picture it had.
inline void SetGoalPicture(engine::GameObject* icon, const std::vector<std::string>& pictures, int index) {
  auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
  if (image && index >= 0 && static_cast<size_t>(index) < pictures.size())
    image->sprite = pictures[static_cast<size_t>(index)];
}
