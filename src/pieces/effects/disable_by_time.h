#pragma once
// A pooled effect hides itself a while after it is shown, which hands it
// back to its pool.
#include "platform/component.h"
#include "platform/routine.h"

class DisableByTime : public engine::Component {
 public:
  float disableTime = 1;  // game seconds from each showing

  void OnEnable() override;

 private:
  engine::Routine HideLater();
};
