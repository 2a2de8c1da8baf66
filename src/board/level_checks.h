#pragma once
// What a level must be once its whole file is read, so that it can be played
// and won: three to six colours, rising star scores, a limit of moves or
// seconds, a goal that can be met and a board with room for a move.
//
// The checks look at the values as the load leaves them, whichever line set
// them: a value the file does not set is the one the level before left (or
// the controller's initial value), and it is checked like any other.
#include <optional>
#include <string>

struct LevelData;

/// The line of the file being loaded that last set each value; 0 when no line
/// of this file set it.
struct LevelLines {
  int mode = 0, size = 0, limit = 0, colorLimit = 0, stars = 0, collectCount = 0, collectItems = 0;
};

/// Why a loaded level cannot be played, and the line to blame (0 for none).
struct LevelFault {
  int line = 0;
  std::string reason;
};

/// The first fault of the level the controller holds, or nothing when it can be played.
std::optional<LevelFault> FindLevelFault(const LevelData& level, const LevelLines& lines);
