#pragma once
// The sound bank: one recipe per effect file the game loads.
#include <string>
#include <vector>

#include "signal.h"

namespace soundgen {

/// One effect: its file name without ".wav", and the recipe that renders it
/// (unfinished: the caller applies FinishEffect).
struct Clip {
  std::string name;
  Mono (*render)();
};

/// Every effect, in a fixed order. Array clips are named `<name>_<index>`.
const std::vector<Clip>& Clips();

}  // namespace soundgen
