#pragma once
// The goal panel, the score bar with its stars, the floating numbers' layer
// and the level-complete banners of the in-game interface, wired into the
// level's rules.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class LevelRules;

/// Builds them on the in-game canvas, registers the templates they use and
/// sets them on the level's rules (the bar reads its thresholds there).
void BuildGoalPanel(engine::Engine& e, engine::GameObject* inGameCanvas, LevelRules& level);
