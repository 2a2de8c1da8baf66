#pragma once
// The life shop's own part ("LiveShop"): when the window opens, the one-life
// offer shows its gem price, and the offer is hidden while purchases are off.
#include "platform/component.h"

class LifeShop : public engine::Component {
 public:
  int CostIfRefill = 12;  // gems for one life

  void OnEnable() override;
};
