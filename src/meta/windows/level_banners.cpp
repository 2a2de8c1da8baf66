// The banners that confirm a continue ("RewardedMoves", "RewardedSecs"): shown
// over the board for a moment, they hide themselves when their show ends.
#include "meta/init_script.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/level_window_parts.h"
#include "meta/windows/window_builders.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace level_windows;

namespace {

engine::GameObject* MakeBanner(engine::Engine& e, engine::GameObject* canvas, const char* name, const char* text) {
  auto* banner = MakeWindow(e, canvas, name, 1.5f);
  banner->GetComponent<AnimationManager>()->playSound = false;
  banner->transform().localPosition = {0, 120, 0};
  auto* back = banner->AddComponent<engine::Image>();
  back->size = {560, 150};
  back->color = {0.2f, 0.13f, 0.33f, 0.9f};
  back->raycastTarget = false;
  auto* label = MakeLabel(e, banner, "Text", {}, {540, 140}, text, 60);
  label->color = {1.0f, 0.86f, 0.35f, 1};
  return banner;
}

}  // namespace

void BuildContinueBanners(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  profile.rewardedMesaage[0] = MakeBanner(e, canvas, "RewardedMoves", "Extra moves!");
  profile.rewardedMesaage[1] = MakeBanner(e, canvas, "RewardedSecs", "Extra time!");
}
