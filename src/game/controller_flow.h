#pragma once
// The level flow that the windows and the profile see, bound to the controller.
#include <memory>

#include "meta/level_flow.h"

class LevelManager;

std::unique_ptr<LevelFlow> MakeControllerFlow(LevelManager& controller);
