#pragma once
// The score bar under the goal panel. Its fill and star marks are built with
// the score; the level loader asks the live bar to place its marks again
// whenever a level's star thresholds are read.
#include "platform/component.h"

class ProgressBarScript : public engine::Component {
 public:
  /// The bar that was enabled last, or null.
  static ProgressBarScript* Instance;
  void InitBar();
  void OnEnable() override;
  void OnDestroy() override;
};
