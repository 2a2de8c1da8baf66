#pragma once
// The outside services the game talks to, one instance each for the process.
// The app (or a test) installs implementations; offline ones stand in otherwise.
#include <memory>

#include "services/analytics.h"
#include "services/game_services.h"
#include "services/purchases.h"
#include "services/share.h"
#include "services/video_ads.h"

struct Services {
  std::unique_ptr<VideoAds> ads;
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
  GameServicesIds ids;

  static Services& Get();
  /// Back to the offline implementations (analytics to `analyticsPath`, in memory when empty).
  static void Reset(const std::string& analyticsPath = {});
};
