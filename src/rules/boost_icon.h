#pragma once
// An in-play booster button. What a button does when tapped and how a booster
// acts on the board are built with the boosters; the controller reads its type.
#include "platform/component.h"
#include "rules/boost_type.h"

class BoostIcon : public engine::Component {
 public:
  BoostType type = BoostType::None;
};
