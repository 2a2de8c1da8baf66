// "Reward": what a video or the wheel just gave, a picture and a count.
#include "meta/fortune_wheel.h"
#include "meta/init_script.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace window_kit;

engine::GameObject* BuildRewardWindow(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 560;
  auto* window = Window(e, canvas, "Reward", "Reward", kHeight);
  CloseButton(e, window, kHeight);
  auto* icon = Icon(e, window, "Icon", "gem", {0, 85}, {170, 170});
  auto* count = Label(e, window, "Count", "", {0, -40}, 64, {300, 80});
  count->color = {1.0f, 0.86f, 0.35f, 1};
  // The name of a wheel prize; a video's reward has none.
  auto* prize = Label(e, window, "PrizeTitle", "", {0, -100}, 38, {420, 50});
  prize->outlineColor = {0.1f, 0.07f, 0.25f, 1};
  auto* reward = window->AddComponent<RewardIcon>();
  reward->profile = &profile;
  reward->icon = icon;
  reward->rewardCount = count;
  reward->title = prize;
  WideButton(e, window, "Ok", "OK", {0, -170}, Tint::Green, kWideButton, "CloseMenu");
  profile.rewardObject = window;
  return window;
}
