#pragma once
// The short confirmation message ("Added 10 Golds Successfully"): an object
// "Toast" under the global menu canvas with its message label. Shown, it
// plays a short pop-and-fade whose end calls Deactivate().
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace engine {
class TextLabel;
}

class Toast : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> text;  // the message label
  float showLength = 2.0f;              // seconds from showing to hiding

  void SetText(const std::string& message);
  /// Hides the toast (the end of its show animation).
  void Deactivate();

  void OnEnable() override;
  bool OnMessage(std::string_view message) override;
};

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

/// "Toast" under the global menu canvas: a dark strip with its message
/// label "Toast/Text", closed; nothing on it takes the pointer.
Toast* BuildToast(engine::Engine& e, engine::GameObject* canvas);
