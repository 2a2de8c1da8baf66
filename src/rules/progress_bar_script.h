#pragma once
// The score bar: its fill shows the score as a share of the third star's
// threshold, and two marks along it show where the first and second stars
// are earned (the third sits at the bar's end). The level loader asks the
// live bar to place its marks again whenever a level's thresholds are read.
#include <array>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "rules/level_rules.h"

class ProgressBarScript : public engine::Component {
 public:
  /// The bar that was enabled last, or null.
  static ProgressBarScript* Instance;

  engine::Ref<engine::Image> slider;     // the fill: the image on the bar's own object
  float maxWidth = 1;                    // the fill amount that stands for a full bar
  std::array<engine::ObjRef, 3> stars;   // the star marks, children of the bar
  LevelLink level;                       // whose thresholds the marks show

  /// A new level's thresholds: empty bar, marks in their places.
  void InitBar();
  /// Places the first two marks at their thresholds, each at least a mark's width
  /// left of the next (so close thresholds keep their marks apart), and hides each
  /// mark's first child.
  void PrepareStars();
  /// Shows the share `x` of a full bar.
  void UpdateDisplay(float x);

  void OnEnable() override;
  void OnDestroy() override;

 private:
  float MarkWidth(int k) const;
};
