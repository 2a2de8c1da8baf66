#pragma once
// A plainer level button for a map without the figure and the path: its padlock
// follows the map's rule (LevelsMap::IsLevelLocked: open once the level before it
// has a star), and it lights one "StarN" child per star the level has earned.
#include "platform/component.h"
#include "platform/ref.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

class Level : public engine::Component {
 public:
  int number = 0;
  engine::Ref<engine::TextLabel> label;    // shows the number once the level is open
  engine::Ref<engine::Image> lockimage;    // shown while it is locked

  void Start() override;
};
