#pragma once
// Builders of the windows of the global menu canvas, one file each.
namespace engine {
class GameObject;
class Engine;
}  // namespace engine

/// "Message": tells the player a level could not be opened, with a Close button.
engine::GameObject* BuildMessageWindow(engine::Engine& e, engine::GameObject* canvas);

// The level windows; each sets the profile's reference to it.
class InitScript;
engine::GameObject* BuildMenuPlay(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
engine::GameObject* BuildPrePlay(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
engine::GameObject* BuildMenuPause(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
engine::GameObject* BuildPreFailed(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
engine::GameObject* BuildMenuPreGameOver(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
engine::GameObject* BuildMenuFailed(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
engine::GameObject* BuildMenuComplete(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
/// "RewardedMoves" and "RewardedSecs", the banners that confirm a continue.
void BuildContinueBanners(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);

// The shops and the plain windows; each sets the profile's reference to it.
/// "GemsShop": four gem packs "Pack1"…"Pack4" (each with "Count" and "Price"),
/// the video offer "Image/Video" and the no-ads button.
engine::GameObject* BuildGemsShop(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
/// "LiveShop": one life for gems ("Image/BuyLife", its "Price") and the video offer.
engine::GameObject* BuildLiveShop(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
/// "BoostShop": the offers of one booster, opened by BoostShop::SetBoost.
engine::GameObject* BuildBoostShop(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
/// "Settings": the sound and music switches with their "off" markers.
engine::GameObject* BuildSettings(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
/// "Reward": the reward pop-up ("Icon", "Title", "Count").
engine::GameObject* BuildRewardWindow(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
/// "Prefabs/Rate", the template of the rate prompt "Rate" ("Rate" and "Later"), which
/// the profile makes when it starts.
void RegisterRateWindow(engine::Engine& e);
/// "BoostInfo": what the boosters do.
engine::GameObject* BuildBoostInfo(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);

// The daily fortune wheel.
/// "SpinWheel": the wheel "Circle" with its "Pointer", the hub "Turn" and the spin button "Spin"
/// (its price in "Spin/Text", the gem "Spin/Gem").
engine::GameObject* BuildSpinWheel(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
/// The map's wheel button "MapButtons/SpinWheelButton" under `parent`, opening `wheel`.
engine::GameObject* BuildSpinWheelButton(engine::Engine& e, engine::GameObject* parent, engine::GameObject* wheel);
