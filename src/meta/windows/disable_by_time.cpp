#include "meta/windows/disable_by_time.h"

#include "platform/game_object.h"

void DisableByTime::OnEnable() { StartRoutine(HideLater()); }

// A routine ends when its object is hidden, so hiding early and showing again starts the wait anew.
engine::Routine DisableByTime::HideLater() {
  co_await engine::Wait(disableTime);
  gameObject()->SetActive(false);
}
