/*
 * Keeps the shop's lives line and one-life offer in step with the profile. OnEnable fills them in,
 * then Update compares the lives with shownLives_ and rewrites the line only when they differ.
 */
#include "meta/windows/life_shop.h"

#include <string>

#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "platform/game_object.h"
#include "platform/ui.h"

std::string LifeShop::LivesLine(int lives, int cap) {
  // Tested before the cap, so 0 lives with a cap of 0 still reads as out of lives.
  if (lives <= 0) return "Out of lives?\nGet one now!";
  if (lives >= cap) return "Your lives are full.\nEnjoy your game!";
  return "You have " + std::to_string(lives) + (lives == 1 ? " life" : " lives") + " left.\nGet one more now!";
}

void LifeShop::ShowLives() {
  InitScript* profile = InitScript::Instance;
  // Leaves shownLives_ unchanged, so Update tries again on later frames while the counts differ.
  if (!profile) return;
  shownLives_ = InitScript::profile().lives;
  if (auto* line = transform().Find("Text"))
    if (auto* label = line->GetComponent<engine::TextLabel>()) label->text = LivesLine(shownLives_, profile->CapOfLife);
}

void LifeShop::Update() {
  if (InitScript::profile().lives != shownLives_) ShowLives();
}

void LifeShop::OnEnable() {
  ShowLives();
  if (auto* price = transform().Find("Image/BuyLife/Price"))
    if (auto* label = price->GetComponent<engine::TextLabel>()) label->text = std::to_string(CostIfRefill);
  // Without the level controller (no game scene) the offer stays as it is.
  if (auto* offer = transform().Find("Image/BuyLife"))
    if (LevelFlow* flow = LevelFlow::Current()) offer->SetActive(flow->enableInApps());
}
