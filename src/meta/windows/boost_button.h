#pragma once
// A booster button in the window kit's look: the booster's round icon named for
// its booster ("Stripes", "Bomb", …), its count badge or check mark in the
// top-right corner ("Indicator/Image/Count", "Indicator/Image/Check"), a plus
// marker when none is owned and a lock cover ("Lock"). A click runs the
// button's ActivateBoost.
#include "platform/math.h"
#include "rules/boost_type.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class BoostIcon;

BoostIcon* BuildBoostButton(engine::Engine& e, engine::GameObject* parent, BoostType type, engine::Vector2 at,
                            float diameter);
