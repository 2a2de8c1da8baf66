#pragma once
// A plain corner label with the score, the limit and the state, for
// developers (--debug-hud). It only reads the controller.
#include "platform/component.h"

namespace engine {
class Engine;
class GameObject;
class TextLabel;
}  // namespace engine

class DebugHud : public engine::Component {
 public:
  engine::TextLabel* label = nullptr;
  /// After the frame's play, so the label shows this frame's values.
  void LateUpdate() override;
};

/// Its own canvas over everything else, kept across scene changes.
engine::GameObject* AddDebugHud(engine::Engine& e);
