#pragma once
// The player's economy and place as one value: lives, gems, the refill
// countdown and the instant it was counted to, the booster inventory and the
// level last opened. The profile component (InitScript) is its one writer and
// stores it whole, in one flush; everything else reads it.
#include <array>
#include <optional>

#include "platform/clock.h"
#include "rules/boost_type.h"

struct Profile {
  int lives = 0;
  int gems = 0;       // never clamped
  float countdown = 0;  // seconds left until the next life, as of `countedTo`
  /// The instant up to which the refill has been counted (none before the first count).
  std::optional<engine::Clock::TimePoint> countedTo;
  /// Owned of each booster, by BoostType.
  std::array<int, static_cast<size_t>(BoostType::None) + 1> boosters{};
  int openLevel = 0;  // the level last opened from the map

  int booster(BoostType type) const { return boosters[static_cast<size_t>(type)]; }
};

/// What the lives' catch-up for time away leaves.
struct LivesCatchUp {
  int lives = 0;
  float countdown = 0;
  engine::Clock::TimePoint countedTo{};
  /// False when the time away covered every missing life (no countdown runs).
  bool counting = false;
  /// The clock read earlier than `countedTo`: nothing was counted and the reference stays.
  bool clockBehind = false;
};

/// The catch-up for the time from `countedTo` (none: nothing passed) to `now`: every
/// missing life when the time covers them all, else a life per whole `period` and the
/// rest off the countdown. A clock behind the reference counts nothing and moves it not.
LivesCatchUp CatchUpLives(int lives, float countdown, std::optional<engine::Clock::TimePoint> countedTo,
                          engine::Clock::TimePoint now, int cap, float period);
