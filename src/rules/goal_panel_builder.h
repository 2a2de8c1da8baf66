#pragma once
// The goal panel, the score bar with its stars, the floating numbers' layer
// and the level-complete banners of the in-game interface, wired into the
// controller.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class LevelManager;

/// Builds them on the in-game canvas, registers the templates they use and
/// sets them on the controller.
void BuildGoalPanel(engine::Engine& e, engine::GameObject* inGameCanvas, LevelManager& lm);
