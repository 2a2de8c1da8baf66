/*
 * Starts a countdown each time the object is enabled and deactivates it at the end.
 */
#include "pieces/effects/disable_by_time.h"

#include "platform/game_object.h"

void DisableByTime::OnEnable() { StartRoutine(HideLater()); }

engine::Routine DisableByTime::HideLater() {
  co_await engine::Wait(disableTime);
  gameObject()->SetActive(false);  // ends this routine too
}
