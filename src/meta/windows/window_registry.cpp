#include "meta/windows/window_registry.h"

#include "meta/help_pages.h"
#include "meta/init_script.h"
#include "meta/save_warning.h"
#include "meta/toast.h"
#include "meta/windows/service_overlays.h"
#include "meta/windows/window_builders.h"

// Each window's own hooks, defined in its *_window_hooks.cpp.
extern const WindowHooks kMenuPlayHooks, kPrePlayHooks, kMenuPauseHooks, kMenuPreGameOverHooks, kPreFailedHooks,
    kMenuFailedHooks, kMenuCompleteHooks, kSettingsHooks, kGemsShopHooks;

namespace {

engine::GameObject* BuildMessage(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  profile.messageWindow = BuildMessageWindow(e, canvas);
  return profile.messageWindow.get();
}

engine::GameObject* BuildBanners(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  BuildContinueBanners(e, canvas, profile);
  return nullptr;
}

engine::GameObject* BuildToastAndSaveWarning(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  Toast* toast = BuildToast(e, canvas);
  profile.toast = toast;
  BuildSaveWarning(e, profile.messageWindow.get(), toast);  // saves that fail later are told too
  return toast->gameObject();
}

engine::GameObject* BuildOverlays(engine::Engine& e, engine::GameObject* canvas, InitScript&) {
  BuildServiceOverlays(e, canvas);
  return nullptr;
}

// The canvas draws them in this order: the level windows, the message, then the shops
// over the other windows and the gem shop over everything, the toast over every window,
// and the offline services' screens over the toast. A row without a builder is made
// with the row above it, or later from its template.
constexpr WindowEntry kWindows[] = {
    {.name = "MenuPlay", .build = BuildMenuPlay, .hooks = &kMenuPlayHooks, .closedByBack = true},
    {.name = "PrePlay", .build = BuildPrePlay, .hooks = &kPrePlayHooks, .banner = true},
    {.name = "MenuPause", .build = BuildMenuPause, .hooks = &kMenuPauseHooks},
    {.name = "MenuPreGameOver", .build = BuildMenuPreGameOver, .hooks = &kMenuPreGameOverHooks},
    {.name = "PreFailed",
     .build = BuildPreFailed,
     .hooks = &kPreFailedHooks,
     .videoReward = RewardedAdsType::GetGoOn,
     .waitsForAnswer = true},
    {.name = "MenuFailed", .build = BuildMenuFailed, .hooks = &kMenuFailedHooks},
    {.name = "MenuComplete", .build = BuildMenuComplete, .hooks = &kMenuCompleteHooks},
    // The banners that confirm a continue, which hide themselves.
    {.name = "RewardedMoves", .build = BuildBanners},
    {.name = "RewardedSecs"},
    {.name = "Message", .build = BuildMessage},
    {.name = "Settings", .build = BuildSettings, .hooks = &kSettingsHooks, .closedByBack = true},
    {.name = "SpinWheel", .build = BuildSpinWheel, .closedByBack = true},
    {.name = "Reward", .build = BuildRewardWindow, .closedByBack = true},
    {.name = "LiveShop", .build = BuildLiveShop, .closedByBack = true, .videoReward = RewardedAdsType::GetLifes},
    {.name = "BoostShop", .build = BuildBoostShop, .closedByBack = true},
    {.name = "BoostInfo", .build = BuildBoostInfo, .closedByBack = true},  // over the booster shop, whose Info opens it
    {.name = "GemsShop",
     .build = BuildGemsShop,
     .hooks = &kGemsShopHooks,
     .closedByBack = true,
     .videoReward = RewardedAdsType::GetGems},
    {.name = "Tutorial", .build = BuildHelpWindow},
    // Not a window: the toast, over every window, and with it the warning of saves that fail.
    {.name = "Toast", .build = BuildToastAndSaveWarning},
    // The offline ad, store, share sheet, notices and achievements.
    {.name = "Ad", .build = BuildOverlays},
    {.name = "NetworkAd"},
    {.name = "Store"},
    {.name = "ShareSheet", .closedByBack = true},
    {.name = "Notice", .closedByBack = true},
    {.name = "Achievements", .closedByBack = true},
    // The rate prompt, made from its template (RegisterRateWindow) when the profile starts.
    {.name = "Rate"},
};

}  // namespace

std::span<const WindowEntry> RegisteredWindows() { return kWindows; }

const WindowEntry* FindRegisteredWindow(std::string_view name) {
  for (const WindowEntry& entry : kWindows)
    if (entry.name == name) return &entry;
  return nullptr;
}

void BuildRegisteredWindows(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  for (const WindowEntry& entry : kWindows)
    if (entry.build) entry.build(e, canvas, profile);
}
