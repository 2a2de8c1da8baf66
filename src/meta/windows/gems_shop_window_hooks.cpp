// "GemsShop": on opening, the no-ads button only where ads can be shown, and
// each pack's count and price from the shop's products.
#include <string>

#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_registry.h"
#include "platform/float_text.h"
#include "platform/ui.h"

namespace {

/// A price as the shop shows it: the shortest form that reads back the same (0.99, 5, 2.5).
std::string PlainNumber(float value) { return engine::FloatText(value); }

void Open(AnimationManager&) {
  InitScript* profile = InitScript::Instance;
  if (profile && profile->noAdsBtn && !profile->canShowAds) profile->noAdsBtn->SetActive(false);
  if (LevelFlow* flow = LevelFlow::Current(); flow && profile) {
    const auto& packs = flow->gemsProducts();
    for (size_t i = 0; i < packs.size() && i < 4; ++i) {
      if (profile->packCount[i]) profile->packCount[i]->text = std::to_string(packs[i].count);
      if (profile->packPrice[i]) profile->packPrice[i]->text = "$ " + PlainNumber(packs[i].price);
    }
  }
}

}  // namespace

extern const WindowHooks kGemsShopHooks{.open = Open};
