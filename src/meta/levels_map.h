#pragma once
// The level map's controller. For now only its level-selected event: whatever
// offers levels to the player (the map, or a plain list until the map is
// drawn) raises it with the tapped level, and the profile answers it.
#include "platform/event.h"

struct LevelReachedEventArgs {
  int Number = 0;  // the level tapped
};

class LevelsMap {
 public:
  /// Raised when an open level is tapped.
  static engine::EventOf<LevelReachedEventArgs> LevelSelected;
};
