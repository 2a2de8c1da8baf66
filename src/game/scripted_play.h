#pragma once
// Playing a level from a script of swaps, headless: for tests, bug reports
// and bots. Each swap is a real pointer drag from a cell to its neighbour.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}
class LevelManager;

struct ScriptedMove {
  int fromCol = 0, fromRow = 0, toCol = 0, toRow = 0;
};

/// "c,r>c,r;c,r>c,r" (spaces allowed); nothing and an error when malformed or not neighbours.
std::optional<std::vector<ScriptedMove>> ParseMoves(const std::string& text, std::string& error);

/// Runs frames until the controller is Playing and input is free; false after `timeout` seconds.
bool RunUntilPlayable(engine::Engine& e, double timeout = 30);

/// Drags from the move's first cell onto the second and runs until the board has settled (or
/// `timeout` seconds have passed). True when the move was taken (the move count grew).
/// With `untilDecided` it stops as soon as the level is decided too (the victory sequence, or the
/// grace before the continue offer, has begun), before anything of the level's end is stored.
bool PlayScriptedMove(engine::Engine& e, const ScriptedMove& move, double timeout = 30, bool untilDecided = false);

/// The board is at rest: nothing falls, nothing is being cleared, and either input is free again
/// or the level has come to a stop that waits for the player (the continue offer, the
/// level-complete or level-failed window). A board being built or reshuffled, the victory
/// sequence and the grace before the continue offer are not at rest.
bool Settled(const LevelManager& lm);

/// The board, rows from the top: [[{"type":…,"layers":…,"piece":null|{"color":…,"kind":…}},…],…].
std::string BoardJson(const LevelManager& lm);
/// One line of the move log: {"move":k,"from":[c,r],"to":[c,r],"accepted":…,"state":…,"Limit":…,...}.
std::string MoveJson(int k, const ScriptedMove* move, bool accepted, const LevelManager& lm);
