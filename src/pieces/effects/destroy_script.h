#pragma once
// A one-off effect that removes itself 1.2 s after it is made.
#include "platform/component.h"

class DestroyScript : public engine::Component {
 public:
  static constexpr float kLifetime = 1.2f;
  void Awake() override;
};
