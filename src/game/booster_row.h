#pragma once
// The in-play booster buttons, in a row named "Boosters" below the board.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class LevelManager;

/// Builds the row under `inGameCanvas` and hands its buttons to the controller
/// (extra moves first, extra time second: the level shows the one that suits it).
void BuildBoosterRow(engine::Engine& e, engine::GameObject* inGameCanvas, LevelManager& controller);
