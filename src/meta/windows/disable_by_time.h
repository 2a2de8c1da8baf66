#pragma once
// Hides its object a set time (game seconds) after the object is shown.
#include "platform/component.h"
#include "platform/routine.h"

class DisableByTime : public engine::Component {
 public:
  float disableTime = 1;  // seconds from showing to hiding

  void OnEnable() override;

 private:
  engine::Routine HideLater();
};
