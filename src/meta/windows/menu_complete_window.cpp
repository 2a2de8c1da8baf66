// "MenuComplete", the level-complete window: the stars earned one by one, the
// score counting up, and Next, then Replay, Share and Home in a row.
#include "meta/init_script.h"
#include "meta/stored_keys.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "services/share.h"

using namespace window_kit;

engine::GameObject* BuildMenuComplete(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 720;
  auto* window = Window(e, canvas, "MenuComplete", "Complete!", kHeight);
  auto* image = e.CreateObject("Image", window);
  image->transform().localPosition = {0, 170, 0};
  for (int i = 1; i <= 3; ++i) profile.starsMenuComplete[static_cast<size_t>(i - 1)] = StarSlot(e, image, i, 120);
  Label(e, image, "ScoreCaption", "Score", {0, -105}, 34, {300, 50});
  auto* score = Label(e, image, "menuCompleteScoreText", "0", {0, -170}, 68, {440, 90});
  score->color = {1.0f, 0.86f, 0.35f, 1};
  WideButton(e, window, "Next", "Next", {0, -120}, Tint::Green, {320, 96});
  WideButton(e, window, "Replay", "Replay", {-150, -250}, Tint::Blue, {180, 88});
  WideButton(e, window, "Home", "Home", {150, -250}, Tint::Orange, {180, 88});
  // Share, between Replay and Home, clear of the title ribbon: a screenshot of this
  // window with the highest level won, taken once the frame is drawn.
  const float shareSize = 84;
  auto* shareButton = IconButton(e, window, "Share", "ui_button_round", {0, -250}, shareSize);
  Icon(e, shareButton, "Glyph", "ui_share", {0, 0}, {shareSize, shareSize});
  auto* share = shareButton->AddComponent<ShareScreenShot>();
  share->unlockLevelKey = StoredKeys::UnlockLevel;
  OnClick(shareButton, [share] { share->ShareScreen(); });
  profile.menuCompleteScoreText = score;
  profile.menuComplete = window;
  return window;
}
