#pragma once
// Drives a window of the global menu canvas: its opening steps, the end of
// its show animation, and closing it. Windows are told apart by object name.
// Built so far: the pre-play banner ("PrePlay") and the plain banners.
#include "platform/component.h"

class AnimationManager : public engine::Component {
 public:
  bool playSound = true;       // the window's sound flag (swish on opening)
  float showLength = 0;        // seconds of the show animation; 0: no animation (OnFinished never runs)

  void OnEnable() override;
  bool OnMessage(std::string_view message) override;
  /// End of the window's show animation.
  void OnFinished();
  void CloseMenu();
};
