#include "meta/windows/life_shop.h"

#include <string>

#include "meta/level_flow.h"
#include "platform/game_object.h"
#include "platform/ui.h"

void LifeShop::OnEnable() {
  if (auto* price = transform().Find("Image/BuyLife/Price"))
    if (auto* label = price->GetComponent<engine::TextLabel>()) label->text = std::to_string(CostIfRefill);
  // Without the level controller (no game scene) the offer stays as it is.
  if (auto* offer = transform().Find("Image/BuyLife"))
    if (LevelFlow* flow = LevelFlow::Current()) offer->SetActive(flow->enableInApps());
}
