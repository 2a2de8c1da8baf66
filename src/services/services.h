#pragma once
// The outside services the game talks to, one instance each for the process.
// The app (or a test) installs implementations; offline ones stand in otherwise.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ad_network.h"
#include "services/analytics.h"
#include "services/game_services.h"
#include "services/purchases.h"
#include "services/share.h"
#include "services/video_ads.h"

struct Services {
  std::unique_ptr<VideoAds> ads;
  std::unique_ptr<AdNetwork> network;  // the second ad network
  std::unique_ptr<GameServices> gameServices;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<ShareSheet> share;
  // The store first: the adapters detach from it when they go.
  std::unique_ptr<PurchaseStore> store;
  std::unique_ptr<InAppsIntegration> inApps;  // made on the first gem-pack purchase
  std::unique_ptr<Purchaser> purchaser;
  /// The sandbox store when it is the one in use, else null.
  SandboxStore* sandbox() const { return dynamic_cast<SandboxStore*>(store.get()); }
  /// The offline ads when they are the ones in use, else null.
  OfflineVideoAds* offlineAds() const { return dynamic_cast<OfflineVideoAds*>(ads.get()); }
  /// The offline second network when it is the one in use, else null.
  OfflineAdNetwork* offlineNetwork() const { return dynamic_cast<OfflineAdNetwork*>(network.get()); }
  /// Shows the player a short notice (a purchase that failed and why, a restore's outcome);
  /// the window of the scene in play sets it. Unset, the notice is only logged.
  std::function<void(const std::string& title, const std::string& text)> tellPlayer;
  /// Tells the player through tellPlayer, and logs it.
  void TellPlayer(const std::string& title, const std::string& text) const;
  GameServicesIds ids;
  /// The gem packs' product ids, "Pack1"…"Pack4" in order (the level controller's InAppIDs).
  std::vector<std::string> InAppIDs = {"gems_pack_1", "gems_pack_2", "gems_pack_3", "gems_pack_4"};
  /// The second network's application settings.
  std::string networkAppId = "plumtuck-offline";
  std::string networkAppSignature = "";

  static Services& Get();
  /// Back to the offline implementations (analytics to `analyticsPath`, in memory when empty).
  static void Reset(const std::string& analyticsPath = {});
};
