/*
 * Holds the currently bound level flow without owning it; binding replaces it.
 */
#include "meta/level_flow.h"

namespace {
LevelFlow* bound = nullptr;
}

LevelFlow* LevelFlow::Current() { return bound; }
void LevelFlow::Bind(LevelFlow* flow) { bound = flow; }
