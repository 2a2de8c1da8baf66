#pragma once
// The game's two music loops.
#include "music.h"

namespace soundgen {

/// The map: calm and open, plucked arpeggios under a bell melody.
Song MapSong();

/// A level: a little brighter and bouncier, yet soft enough for long play.
Song LevelSong();

}  // namespace soundgen
