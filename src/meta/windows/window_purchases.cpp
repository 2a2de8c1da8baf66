// What the windows sell: lives and boosters for gems, gem packs for money, the
// continue of a lost level for gems or a rewarded video.
#include <optional>
#include <string>

#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "meta/service_binding.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/life_shop.h"
#include "meta/windows/window_animation.h"
#include "meta/windows/window_registry.h"
#include "meta/windows/window_sounds.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "services/purchases.h"

void AnimationManager::BuyGems() {
  window_sounds::Click();
  ShowWindow("GemsShop");
}

// The shop opens only below the cap: with a cap of 5, a player with 4 lives sees it and one with 5
// just hears the click.
void AnimationManager::BuyLifeShop() {
  window_sounds::Click();
  InitScript* profile = InitScript::Instance;
  if (profile && profile->GetLife() < profile->CapOfLife) ShowWindow("LiveShop");
}

namespace {

/// At the cap a life cannot be had: the player is told why, and nothing is spent.
bool RefusedAtTheCap(InitScript& profile) {
  if (profile.GetLife() < profile.CapOfLife) return false;
  profile.ShowToast(kLivesFullToast);
  return true;
}

}  // namespace

void AnimationManager::BuyLife(engine::GameObject* button) {
  window_sounds::Click();
  InitScript* profile = InitScript::Instance;
  if (profile && RefusedAtTheCap(*profile)) return;
  int price = 0;
  if (!profile || !button || !ReadWholeNumber(button->transform().Find("Price"), {}, price)) {
    engine::Log::Warning("No life bought: its price cannot be read");
    return;
  }
  if (InitScript::profile().gems < price) {
    ShowWindow("GemsShop");
    return;
  }
  {
    InitScript::SaveTogether together(gameObject()->engine().settings());  // the price and the life in one flush
    profile->SpendGems(price);
    profile->AddLife(1);
  }
  profile->ShowToast("Added one Life");
  CloseMenu();
}

void AnimationManager::Buy(engine::GameObject* pack) {
  window_sounds::Click();
  static constexpr std::string_view kPacks[] = {"Pack1", "Pack2", "Pack3", "Pack4"};
  // The array's size, 4, stands for "no pack matched", since valid indexes are 0 to 3.
  size_t index = std::size(kPacks);
  for (size_t i = 0; pack && i < std::size(kPacks); ++i)
    if (pack->name == kPacks[i]) index = i;
  LevelFlow* flow = LevelFlow::Current();
  int gems = 0;
  // The index test comes first: a null pack never enters the loop, so the index stays 4 and pack
  // is not dereferenced.
  if (index == std::size(kPacks) || !ReadWholeNumber(pack->transform().Find("Count"), "x ", gems)) {
    engine::Log::Warning("No gem pack bought: \"" + (pack ? pack->name : std::string("?")) +
                         "\" is not a pack with a readable count");
  } else if (!flow || index >= flow->InAppIDs().size()) {
    engine::Log::Warning("No gem pack bought: pack " + std::to_string(index + 1) + " has no product id");
  } else {
    // The amount is stored before the purchase starts, so it is in place whenever the store
    // answers. Product ids go by position: "Pack3" gives index 2, the third id.
    InitScript::waitedPurchaseGems = gems;
    GemPackPurchases(flow->InAppIDs()).BuyProductID(flow->InAppIDs()[index]);
  }
  CloseMenu();
}

void AnimationManager::BuyBoost(BoostType boostType, int price, int count) {
  window_sounds::Click();
  InitScript* profile = InitScript::Instance;
  if (!profile) return;
  if (InitScript::profile().gems < price) {
    BuyGems();
    return;
  }
  {
    InitScript::SaveTogether together(gameObject()->engine().settings());  // the price and the boosters in one flush
    profile->SpendGems(price);
    profile->BuyBoost(boostType, price, count);
  }
  CloseMenu();
}

// True only in the state WaitForGiveUp creates: still playing, but at speed 0. A missing or
// finished animation does not count as frozen.
bool AnimationManager::BannerFrozen() const {
  auto* banner = gameObject()->GetComponent<WindowAnimation>();
  return banner && banner->isPlaying() && banner->speed == 0;
}

void AnimationManager::SetBannerSpeed(float speed) {
  if (auto* banner = gameObject()->GetComponent<WindowAnimation>()) banner->speed = speed;
}

// A Give up tapped while the banner is still coming in is kept: the banner then
// runs on past the point where it would wait, instead of swallowing the tap.
void AnimationManager::WaitForGiveUp() {
  const WindowEntry* entry = FindRegisteredWindow(gameObject()->name);
  if (entry && entry->waitsForAnswer && !giveUpPressed) SetBannerSpeed(0);
}

// Works on both sides of the waiting point: before it, the flag keeps WaitForGiveUp from stopping
// the banner; after it, speed 1 sets the frozen banner moving again.
void AnimationManager::GiveUp() {
  giveUpPressed = true;
  SetBannerSpeed(1);
}

void AnimationManager::BuyFailed(engine::GameObject* button) {
  if (!BannerFrozen()) return;  // only while the offer waits for the player: never twice
  InitScript* profile = InitScript::Instance;
  int price = 0;
  if (!profile || !button || !ReadWholeNumber(button->transform().Find("Price"), {}, price)) {
    engine::Log::Warning("No continue bought: its price cannot be read");
    return;
  }
  if (InitScript::profile().gems < price) {
    ShowWindow("GemsShop");
    profile->ShowToast("You need " + std::to_string(price - InitScript::profile().gems) + " golds to continue");
    return;
  }
  profile->SpendGems(price);
  if (auto* b = button->GetComponent<engine::Button>()) b->interactable = false;
  GoOnFailed();
}

void AnimationManager::GoOnFailed() {
  LevelFlow* flow = LevelFlow::Current();
  SetBannerSpeed(1);
  if (flow) flow->ContinueAfterFailure();  // the extra moves or seconds, then Playing
  CloseMenu();
  if (InitScript* profile = InitScript::Instance) profile->ShowRewardedMessgae();
}

void AnimationManager::ShowAds() {
  InitScript* profile = InitScript::Instance;
  if (!profile) return;
  const WindowEntry* entry = FindRegisteredWindow(gameObject()->name);
  const std::optional<RewardedAdsType> reward = entry ? entry->videoReward : std::nullopt;
  // A video for a life that could not be given is not shown.
  if (reward == RewardedAdsType::GetLifes && RefusedAtTheCap(*profile)) return;
  profile->shouldGiveReward = true;
  if (reward) profile->currentReward = *reward;
  profile->ShowRewardedAd();
}
