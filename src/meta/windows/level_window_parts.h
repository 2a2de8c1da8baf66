#pragma once
// The pieces the level windows are made of: a window object with its
// controller and show, a panel, labels, and buttons that call a window
// operation by name.
#include <string>

#include "platform/math.h"

namespace engine {
class Engine;
class GameObject;
class TextLabel;
}  // namespace engine

class AnimationManager;

namespace level_windows {

/// A closed window `name` under the canvas, with its controller; `showLength` > 0 gives it
/// the opening pop whose end calls OnFinished.
engine::GameObject* MakeWindow(engine::Engine& e, engine::GameObject* canvas, const char* name, float showLength);
/// The window's panel, its child "Image", with a title ribbon at its top edge.
engine::GameObject* MakePanel(engine::Engine& e, engine::GameObject* window, engine::Vector2 size,
                              const std::string& title);
engine::TextLabel* MakeLabel(engine::Engine& e, engine::GameObject* parent, const char* name, engine::Vector3 at,
                             engine::Vector2 size, const std::string& text, float fontSize = 40);
/// A button `name` whose tap sends `operation` to `window`'s controller ("GiveUp", "BuyFailed").
engine::GameObject* MakeButton(engine::Engine& e, engine::GameObject* window, engine::GameObject* parent,
                               const char* name, engine::Vector3 at, engine::Vector2 size, const std::string& caption,
                               const std::string& operation, const char* sprite = "ui_button_green");
/// An empty star slot "StarSlotI" and over it its star "Star1"…"Star3" (hidden until earned) at `at`.
engine::GameObject* MakeStar(engine::Engine& e, engine::GameObject* parent, int i, engine::Vector3 at, float size);

}  // namespace level_windows
