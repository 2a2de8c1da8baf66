#include "rules/ai.h"

AI* AI::THIS = nullptr;

// The scan of the board for a possible move and the hint display are built
// with hints and reshuffle; until then a run ends at once.
engine::Routine AI::CheckPossibleCombines() { co_return; }
