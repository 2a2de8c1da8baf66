#pragma once
// The offline leaderboard slot: while shown it reads the best score stored
// for the level last opened from the map; hidden, it is cleared.
#include "platform/component.h"
#include "platform/ref.h"

namespace engine {
class TextLabel;
}

class Offlineleadboard : public engine::Component {
 public:
  /// The score label; when unset, the child "Slot/Score" is used.
  engine::Ref<engine::TextLabel> label;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TextLabel* Label();
};
