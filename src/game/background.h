#pragma once
// The picture behind the board: one per group of 20 levels (levels 1–20 the
// first, 21–40 the second, …), shown by the image on the same object.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"

class Background : public engine::Component {
 public:
  static constexpr int kLevelsPerPicture = 20;
  static constexpr engine::Vector2 kPictureSize = {8, 14};  // world units at scale 1

  std::vector<std::string> pictures;  // one per group of levels

  /// The index into `pictures` for a level number; past the last group it stays on the last picture.
  int PictureIndex(int level) const;

  void OnEnable() override;
  void OnDisable() override;
  /// Shows the picture of the controller's level (nothing without a controller).
  void ShowPicture();

 private:
  engine::Event::Token loadedToken_ = 0;
};
