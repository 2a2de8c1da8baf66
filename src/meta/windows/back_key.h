#pragma once
// The back key (Escape in the window), on the global menu canvas of each scene.
// The window in front is told (AnimationManager::BackButton closes the
// level-start window, the shops and the other plain windows, and leaves the
// rest), and the screens of achievements and best scores close. With no
// window shown: on the start screen the app quits, over the board in play
// the pause window opens, and on the level map nothing happens.
#include "platform/component.h"

class BackKey : public engine::Component {
 public:
  void Update() override;
};
