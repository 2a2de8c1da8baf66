#pragma once
// The life refill countdown's label: writes the time left ("16:00", or "Full")
// into the label on its own object, shown at the top of the map. The counting
// itself is its profile's (InitScript), so it goes on while this is hidden.
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace engine {
class TextLabel;
}
class InitScript;

class LIFESAddCounter : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> label;
  /// The profile whose lives and countdown it shows.
  engine::Ref<InitScript> profile;

  /// Seconds per life: the profile's period (the default one while there is no profile).
  float TotalTimeForRestLife() const;
  /// The profile's catch-up for time away (InitScript::CheckPassedTime).
  bool CheckPassedTime();
  /// The profile's count of `tick` seconds (InitScript::TimeCount).
  void TimeCount(float tick);

  /// The countdown text of `seconds` left: "mm:ss", or "hh:mm:ss" with an hours part.
  static std::string CountdownText(float seconds, bool withHours);

  void Start() override;
  void Update() override;
};
