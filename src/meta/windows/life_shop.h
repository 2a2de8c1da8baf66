#pragma once
// The life shop's own part ("LiveShop"): when the window opens, the one-life
// offer shows its gem price, and the offer is hidden while purchases are off.
// Its line ("Text") tells the lives the player has, and follows them while the
// shop is open (the refill timer may fill the last one meanwhile).
#include <string>

#include "platform/component.h"

/// What the shop says when a life is asked for at the cap, and nothing is spent.
inline constexpr const char* kLivesFullToast = "Your lives are full:\nnothing was spent";

class LifeShop : public engine::Component {
 public:
  int CostIfRefill = 12;  // gems for one life

  void OnEnable() override;
  void Update() override;

  /// The shop's line for `lives` of `cap`: out of lives, some left, or full.
  static std::string LivesLine(int lives, int cap);

 private:
  void ShowLives();
  int shownLives_ = -1;
};
