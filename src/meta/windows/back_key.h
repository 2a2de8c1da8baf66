#pragma once
// The back key (Escape in the window), on the global menu canvas of each scene.
// The window in front is told (AnimationManager::BackButton closes the
// windows whose row of the window registry says so: the level-start window,
// the shops, the other plain windows and the screens of the offline services,
// and leaves the rest). With no
// window shown: on the start screen the app quits, over the board in play
// the pause window opens, and on the level map nothing happens.
#include "platform/component.h"

class BackKey : public engine::Component {
 public:
  void Update() override;
};
