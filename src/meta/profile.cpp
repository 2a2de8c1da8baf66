#include "meta/profile.h"

#include <algorithm>
#include <chrono>

LivesCatchUp CatchUpLives(int lives, float countdown, std::optional<engine::Clock::TimePoint> countedTo,
                          engine::Clock::TimePoint now, int cap, float period) {
  LivesCatchUp out;
  out.lives = lives;
  out.countedTo = countedTo.value_or(now);
  double elapsed = std::chrono::duration<double>(now - out.countedTo).count();
  if (elapsed < 0) {
    // Setting the clock right again gains nothing: the reference stays where it is.
    out.clockBehind = true;
    elapsed = 0;
  } else {
    out.countedTo = now;
  }
  if (elapsed > static_cast<double>(period) * (cap - lives)) {
    out.lives = cap;
    out.countdown = 0;
    out.counting = false;
    return out;
  }
  // A life for each whole period away; the rest counts toward the next.
  if (countdown <= 0) countdown = period;
  double left = countdown - elapsed;
  while (left <= 1 && out.lives < cap) {
    ++out.lives;
    left += period;
  }
  out.countdown = static_cast<float>(std::max(left, 0.0));
  out.counting = true;
  return out;
}
