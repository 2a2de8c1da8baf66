// The banners that confirm a continue ("RewardedMoves", "RewardedSecs"): shown
// over the board for a moment, they hide themselves when their show ends, and
// never take a tap meant for the board.
#include "meta/init_script.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace {

engine::GameObject* MakeBanner(engine::Engine& e, engine::GameObject* canvas, const char* name, const char* text) {
  auto* banner = e.CreateObject(name, canvas, false);
  banner->transform().localPosition = {0, 120, 0};
  auto* show = banner->AddComponent<AnimationManager>();
  show->playSound = false;
  show->showLength = 1.5f;
  window_kit::Icon(e, banner, "Back", "ui_row", {0, 0}, {500, 140});
  auto* label = window_kit::Label(e, banner, "Text", text, {0, 4}, 56, {470, 100});
  label->color = {1.0f, 0.86f, 0.35f, 1};
  return banner;
}

}  // namespace

void BuildContinueBanners(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  profile.rewardedMesaage[0] = MakeBanner(e, canvas, "RewardedMoves", "Extra moves!");
  profile.rewardedMesaage[1] = MakeBanner(e, canvas, "RewardedSecs", "Extra time!");
}
