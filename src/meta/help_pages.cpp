/*
 * Builds the help window and pages through its pictures. The buttons call Back and Next on the
 * window's Tutorial component, which move the index within the list and redraw through SetImage.
 */
#include "meta/help_pages.h"

#include <algorithm>

#include "meta/init_script.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_animation.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/game_object.h"

void Tutorial::Next() {
  // At either end the index stays put: with three pages, Next on index 2 gives 2 again. An empty
  // list gives 0.
  i = std::clamp(i + 1, 0, std::max(0, static_cast<int>(sprites.size()) - 1));
  SetImage();
}

void Tutorial::Back() {
  i = std::clamp(i - 1, 0, std::max(0, static_cast<int>(sprites.size()) - 1));
  SetImage();
}

void Tutorial::SetImage() {
  if (!image || sprites.empty()) return;
  // The index is not checked here; it relies on the clamping in Next and Back.
  const Page& page = sprites[static_cast<size_t>(i)];
  image->sprite = page.sprite;
  image->size = page.size;
}

engine::GameObject* BuildHelpWindow(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  using namespace window_kit;
  constexpr float kHeight = 620;
  auto* window = Window(e, canvas, "Tutorial", "How to play", kHeight);
  CloseButton(e, window, kHeight);
  // The pages open over the paused level too (from the pause window), where game time stands still.
  auto* pop = window->AddComponent<WindowAnimation>();
  // The clip's length comes from the window's AnimationManager, so Window must have attached one
  // by now.
  pop->clip = PopClip(window->GetComponent<AnimationManager>()->showLength);
  pop->unscaledTime = true;
  auto* pages = window->AddComponent<Tutorial>();
  for (const char* sprite : {"help_1", "help_2", "help_3"}) pages->sprites.push_back({sprite, {440, 300}});
  // The list must be filled first, as the picture starts from its front entry.
  pages->image = Icon(e, window, "Page", pages->sprites.front().sprite, {0, 20}, pages->sprites.front().size);
  auto* back = WideButton(e, window, "Back", "Back", {-120, -215}, Tint::Blue, {200, 80});
  auto* next = WideButton(e, window, "Next", "Next", {120, -215}, Tint::Green, {200, 80});
  OnClick(back, [pages] { pages->Back(); });
  OnClick(next, [pages] { pages->Next(); });
  profile.tutorial = window;
  return window;
}
