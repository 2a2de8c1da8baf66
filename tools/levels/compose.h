#pragma once
// A level built from its plan: the board drawn, the obstacles placed in
// mirrored patterns and the goal's amounts set. The limit and the star scores
// are left to the bot's plays, except a score level's limit, which the plan
// sets (its target score is what the plays tune).
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "level_design.h"
#include "level_plan.h"

/// The level of plan `r`; `amountPercent` scales what the goal asks for (100:
/// as planned) without moving the board's outline or obstacles. Boards listed
/// in `taken` (their `BoardText`) are not made again; another `variant`
/// draws another board for the same plan. Nothing when no playable board was
/// found.
std::optional<LevelDesign> ComposeLevel(const LevelRecipe& r, uint64_t seed, int amountPercent,
                                        const std::set<std::string>& taken, int variant = 0);
