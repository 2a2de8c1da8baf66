#pragma once
// The goal icon on a level button: read from the level's file when the button
// shows, a moment later the picture of the level's goal, or a clock when the
// level is played against time.
#include <array>
#include <string>
#include <string_view>

#include "board/types.h"
#include "platform/component.h"

class MapTargetIcon : public engine::Component {
 public:
  /// The level, taken from the name of the button the icon sits on ("Level12").
  int num = 0;
  /// Pictures by goal (`Target` 0…3), then the clock of a time limit (4).
  std::array<std::string, 5> targetSprite{};
  Target tar = Target::SCORE;
  LIMIT limitType = LIMIT::MOVES;

  /// Reads the level's goal and shows its picture 0.1 s later.
  void OnEnable() override;
  /// Reads the goal and the limit kind from the level's file; false (nothing changed)
  /// when the file is missing.
  bool LoadLevel();
  /// The picture for the goal read last.
  const std::string& Picture() const;
};

/// Reads "MODE" into `tar` and the first "LIMIT" value into `limitType`, line by line
/// as a level file is read; a value that is no goal or no limit kind changes nothing.
void ReadLevelGoal(std::string_view text, Target& tar, LIMIT& limitType);
