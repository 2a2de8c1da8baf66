#pragma once
// The goal panel, the score bar and the floating numbers live on the in-game
// canvas, while pieces and the copies that fly to the panel live in the
// world. These two turn one space into the other through the main camera, so
// a copy lands on the icon the player sees and a number rises where the
// piece was cleared.
#include "platform/game_object.h"
#include "platform/math.h"

/// Where an object shows in the world: for a canvas element, the world point
/// under its centre (z = 0); for anything else, its own position.
engine::Vector3 WorldPositionOf(const engine::GameObject& object);

/// Puts an object over a world point: a canvas element where that point shows
/// on the screen, anything else at the point itself.
void PlaceAtWorldPoint(engine::GameObject& object, engine::Vector3 world);
