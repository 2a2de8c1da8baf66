#pragma once
// The game's two scenes: "main" (the start screen) and "game" (the map, the
// board and every window). Registering them lets Engine::LoadScene build them.
namespace engine {
class Engine;
}

void RegisterScenes(engine::Engine& e);
/// Builds the "game" scene's objects (used by the registration and by tests).
void BuildGameScene(engine::Engine& e);
void BuildMainScene(engine::Engine& e);
