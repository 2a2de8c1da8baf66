// "Settings": its sound and music switches as stored when it opens.
#include "meta/init_script.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_registry.h"

namespace {

void Open(AnimationManager& window) {
  if (InitScript* profile = InitScript::Instance)
    ShowStoredSwitches(*window.gameObject(), profile->soundOff_Setting.get(), profile->musicOff_Setting.get());
}

}  // namespace

extern const WindowHooks kSettingsHooks{.open = Open};
