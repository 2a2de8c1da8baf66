#pragma once
// The profile's side of the purchase adapters: they pay through the profile
// in play, and the shop buttons that buy fixed products reach them by name.
#include <string>
#include <string_view>
#include <vector>

class AdNetworkSetup;
class InAppsIntegration;
class Purchaser;

/// The gem-pack adapter for these product ids, connected to the store.
InAppsIntegration& GemPackPurchases(const std::vector<std::string>& inAppIds);
/// The fixed-product adapter, connected to the store.
Purchaser& ProductPurchases();
/// "BuyProduct_RemoveAds", "BuyProduct_20"…"BuyProduct_350" and "RestorePurchases";
/// false for any other message.
bool HandlePurchaseMessage(std::string_view message);
/// The second network's listener pays through the profile in play, and only
/// while it still owes a reward.
void BindNetworkRewards(AdNetworkSetup& setup);
