#pragma once
// What the effects and the music holders share: one of each for the whole
// run, kept across scene changes, and a volume from its stored switch.
#include <string>

#include "platform/engine.h"

namespace kept_holder {

/// Keeps `self` across scene changes as `instance` when it is the first of its
/// kind; a later one destroys itself. Whether `self` is the one kept.
template <typename Holder>
bool KeepOne(Holder& self, Holder*& instance) {
  auto& e = self.gameObject()->engine();
  e.DontDestroyOnLoad(self.gameObject());
  if (instance && instance != &self) {
    e.Destroy(self.gameObject());
    return false;
  }
  instance = &self;
  return true;
}

/// The volume the stored switch `switchKey` gives: on or off as stored; before
/// the first launch is done (`launchedKey` unset) on, unless already switched off.
inline float SwitchVolume(engine::Engine& e, const std::string& switchKey, const std::string& launchedKey) {
  const bool firstLaunch = e.settings().GetInt(launchedKey, 0) == 0 && !e.settings().HasKey(switchKey);
  return firstLaunch || e.settings().GetInt(switchKey, 0) != 0 ? 1.0f : 0.0f;
}

}  // namespace kept_holder
