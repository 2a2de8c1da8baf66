#pragma once
// A still 9×9 board made of plain sprites (cells, some block layers, a piece
// on every cell, the frame), for looking at the window's drawing and for the
// frame benchmark. It uses no game code: nothing moves or plays.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

/// Builds a camera of `cameraSize` and the board, scaled so its nine columns
/// fill the camera's width on the engine's screen. Returns the field.
engine::GameObject* BuildDemoBoard(engine::Engine& e, float cameraSize);
