#pragma once
// Sits on the game field and starts play when the field's entry slide ends.
#include <functional>
#include <string_view>

#include "platform/component.h"

class GameFieldAnim : public engine::Component {
 public:
  /// What the game does when the field is in place (it starts play); bound by the scene.
  std::function<void()> onSettled;
  /// The end of the entry slide: the board is in place, so play begins.
  void EndAnimGamField();
  /// The slide's end event arrives as the message "EndAnimGamField".
  bool OnMessage(std::string_view message) override;
};
