/*
 * Keeps the shared score, reaches the engine through the routines' host, and binds level links.
 */
#include "rules/level_rules.h"

#include "platform/component.h"
#include "platform/engine.h"

int LevelRules::Score = 0;

engine::Engine& LevelRules::Eng() const { return Host().gameObject()->engine(); }

LevelLink::LevelLink(LevelRules& level) : host_(&level.Rules().RoutineHost()), level_(&level) {}
