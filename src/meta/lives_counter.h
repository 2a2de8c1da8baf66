#pragma once
// The life refill countdown: catches up on the time spent away, counts down
// one refill period per life and writes the time left ("16:00", or "Full")
// into the label on its own object, shown at the top of the map and board.
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace engine {
class TextLabel;
}

class LIFESAddCounter : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> label;
  float TotalTimeForRestLife = 900;  // seconds per life; the profile's period once started
  bool startTimer = false;           // the countdown is running

  /// The catch-up for time away: refills every missing life when the time
  /// covers them all (false: no countdown), else counts it down (true).
  bool CheckPassedTime();
  /// Counts `tick` seconds off the timer, adding a life when it runs out.
  void TimeCount(float tick);
  void ResetTimer();

  /// The countdown text of `seconds` left: "mm:ss", or "hh:mm:ss" with an hours part.
  static std::string CountdownText(float seconds, bool withHours);

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};
