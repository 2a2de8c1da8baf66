/*
 * Schedules its own object's removal the moment it awakes.
 */
#include "pieces/effects/destroy_script.h"

#include "platform/engine.h"

void DestroyScript::Awake() { gameObject()->engine().Destroy(gameObject(), kLifetime); }
