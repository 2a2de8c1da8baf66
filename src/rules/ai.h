#pragma once
// The hint search: looks for a possible move while the player is idle.
#include "platform/component.h"
#include "platform/routine.h"

class AI : public engine::Component {
 public:
  static AI* THIS;
  bool allowShowTip = false;  // from the start of a search until the next move resolves
  /// The search sequence the controller runs whenever play starts.
  engine::Routine CheckPossibleCombines();
  void Awake() override { THIS = this; }
  void OnDestroy() override {
    if (THIS == this) THIS = nullptr;
  }
};
