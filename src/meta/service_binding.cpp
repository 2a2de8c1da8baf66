/*
 * Ties the purchase adapters and the ad network's listener to the profile. Each request for an
 * adapter connects it again to the current store with fresh payment callbacks, and those look up
 * InitScript::Instance only when called. Button messages take the same path through
 * ProductPurchases.
 */
#include "meta/service_binding.h"

#include "meta/init_script.h"
#include "platform/log.h"
#include "services/ad_network_setup.h"
#include "services/services.h"

namespace {
// Each call reaches the profile in play when the store answers, not the one of
// the moment the purchase started.
PurchasePayments ProfilePayments() {
  auto lost = [](const char* what) {
    engine::Log::Error(std::string("A purchase went through with no profile to pay it: ") + what);
  };
  // The callbacks are matched by position: gem pack, gem amount, ad removal, message to the
  // player.
  return {
      [lost] {
        if (InitScript::Instance) InitScript::Instance->PurchaseSucceded();
        else lost("gem pack");
      },
      [lost](int gems) {
        if (InitScript::Instance) InitScript::Instance->AddGems(gems);
        else lost("gems");
      },
      [lost] {
        if (InitScript::Instance) InitScript::Instance->RemoveAds();
        else lost("no ads");
      },
      [](const std::string& title, const std::string& text) { Services::Get().TellPlayer(title, text); },
  };
}
}  // namespace

InAppsIntegration& GemPackPurchases(const std::vector<std::string>& inAppIds) {
  Services& s = Services::Get();
  std::vector<std::string> wanted = inAppIds;
  if (wanted.size() > InAppsIntegration::kMaxProducts) wanted.resize(InAppsIntegration::kMaxProducts);
  // Ids in another order also count as different. Replacing the adapter destroys the old one, so a
  // reference from an earlier call lasts only until a call with other ids.
  if (!s.inApps || s.inApps->ids() != wanted) s.inApps = std::make_unique<InAppsIntegration>(inAppIds);
  s.inApps->Connect(s.store.get(), ProfilePayments());
  return *s.inApps;
}

Purchaser& ProductPurchases() {
  Services& s = Services::Get();
  // The purchaser must already exist; unlike inApps, it is not created on demand.
  s.purchaser->Connect(s.store.get(), ProfilePayments());
  return *s.purchaser;
}

bool HandlePurchaseMessage(std::string_view message) {
  using Call = void (Purchaser::*)();
  static const std::pair<std::string_view, Call> kCalls[] = {
      {"BuyProduct_RemoveAds", &Purchaser::BuyProduct_RemoveAds}, {"BuyProduct_20", &Purchaser::BuyProduct_20},
      {"BuyProduct_100", &Purchaser::BuyProduct_100},             {"BuyProduct_200", &Purchaser::BuyProduct_200},
      {"BuyProduct_350", &Purchaser::BuyProduct_350},             {"RestorePurchases", &Purchaser::RestorePurchases},
  };
  for (const auto& [name, call] : kCalls)
    if (message == name) {
      // Connecting waits for a match, so an unknown message leaves the adapter untouched.
      Purchaser& p = ProductPurchases();
      (p.*call)();
      // True means the name was known, not that the purchase succeeded.
      return true;
    }
  return false;
}

void BindNetworkRewards(AdNetworkSetup& setup) {
  setup.shouldGiveReward = [] { return InitScript::Instance && InitScript::Instance->shouldGiveReward; };
  setup.giveRewards = [] {
    if (InitScript::Instance) InitScript::Instance->GiveRewards();
  };
}
