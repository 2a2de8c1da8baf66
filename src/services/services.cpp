/*
 * Holds the one Services object of the process and fills its gaps with offline implementations.
 * Get creates whatever is still null, on each call, so an implementation installed earlier stays.
 * Reset replaces the installed ones and restores the identifiers. Both work on the same static
 * object, so a reference to it outlives a Reset, while pointers to the services inside do not.
 */
#include "services/services.h"

#include "platform/log.h"

std::string GameServicesIds::AchievementForLevel(int level) const {
  switch (level) {
    case 10: return achievement_grassy_land;
    case 21: return achievement_strange_world;
    case 41: return achievement_desert_land;
    case 61: return achievement_mountain_land;
    case 81: return achievement_ice_land;
    default: return {};
  }
}

namespace {
Services& Storage() {
  static Services services;
  return services;
}
}  // namespace

Services& Services::Get() {
  Services& s = Storage();
  if (!s.ads) s.ads = std::make_unique<OfflineVideoAds>();
  if (!s.network) s.network = std::make_unique<OfflineAdNetwork>();
  if (!s.gameServices) s.gameServices = std::make_unique<OfflineGameServices>();
  if (!s.analytics) s.analytics = std::make_unique<MemoryAnalytics>();
  if (!s.share) s.share = std::make_unique<OfflineShareSheet>();
  if (!s.store) s.store = std::make_unique<SandboxStore>();
  if (!s.purchaser) s.purchaser = std::make_unique<Purchaser>();
  return s;
}

void Services::TellPlayer(const std::string& title, const std::string& text) const {
  engine::Log::Info("Told the player: " + title + ": " + text);
  if (tellPlayer) tellPlayer(title, text);
}

void Services::Reset(const std::string& analyticsPath) {
  Services& s = Storage();
  s.tellPlayer = nullptr;
  // The old adapters must go while the old store still exists, because they detach from it.
  s.inApps.reset();
  s.purchaser = std::make_unique<Purchaser>();
  s.store = std::make_unique<SandboxStore>();
  s.share = std::make_unique<OfflineShareSheet>();
  s.ads = std::make_unique<OfflineVideoAds>();
  s.network = std::make_unique<OfflineAdNetwork>();
  s.gameServices = std::make_unique<OfflineGameServices>();
  if (analyticsPath.empty()) s.analytics = std::make_unique<MemoryAnalytics>();
  else s.analytics = std::make_unique<FileAnalytics>(analyticsPath);
  s.ids = {};
  // A temporary Services supplies the member defaults, which are thus written only in the header.
  s.InAppIDs = Services{}.InAppIDs;
  s.networkAppId = Services{}.networkAppId;
  s.networkAppSignature = {};
}
