#pragma once
// The floating numbers that rise where points were won. They are pooled: a
// number is free again once its animation has hidden it.
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/game_object.h"
#include "platform/ui.h"

/// One floating number; its label is the child the animation moves.
class PopUpScoreText : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> scoreTxt;
  /// The clip its label plays each time the number is shown.
  std::string clip = "PopupScore";

  /// Writes the points and the colours of the piece they came from.
  void Set(int value, engine::Color color, engine::Color outline);
  /// Shown again: the label starts from the number's own place and rises anew.
  void OnEnable() override;
};

/// Sits on the label; the end of the rising animation calls DisablPopText.
class DisablePopTextScore : public engine::Component {
 public:
  engine::ObjRef par;  // the floating number's own object
  /// Hides the number, which returns it to the pool.
  void DisablPopText();
  bool OnMessage(std::string_view name) override;
};

namespace engine {
class Engine;
}
/// Registers "Prefabs/PopupScore": a number with its label and its rising animation.
void RegisterPopupScoreTemplate(engine::Engine& e);
