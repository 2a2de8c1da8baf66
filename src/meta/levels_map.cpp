#include "meta/levels_map.h"

engine::EventOf<LevelReachedEventArgs> LevelsMap::LevelSelected;
