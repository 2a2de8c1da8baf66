#pragma once
// Builders of the windows of the global menu canvas, one file each.
namespace engine {
class GameObject;
class Engine;
}  // namespace engine

/// An empty, closed window object named `name` under the canvas; its content
/// is built by the window's own builder when there is one.
engine::GameObject* BuildWindowShell(engine::Engine& e, engine::GameObject* canvas, const char* name);
/// "Message": tells the player a level could not be opened, with a Close button.
engine::GameObject* BuildMessageWindow(engine::Engine& e, engine::GameObject* canvas);

// The level windows; each sets the profile's reference to it.
class InitScript;
engine::GameObject* BuildMenuPlay(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
engine::GameObject* BuildPrePlay(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
engine::GameObject* BuildMenuPause(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
engine::GameObject* BuildPreFailed(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
engine::GameObject* BuildMenuPreGameOver(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
engine::GameObject* BuildMenuFailed(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
engine::GameObject* BuildMenuComplete(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
/// "RewardedMoves" and "RewardedSecs", the banners that confirm a continue.
void BuildContinueBanners(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
