/*
 * Builds level windows from small parts, each a game object with its components already set up.
 * MakeWindow gives the root that the other parts hang from, and MakePanel and MakeButton call
 * MakeLabel for their text, so labels share one outline unless the caller recolours them. Buttons
 * hold no logic: a tap sends an operation name to the window, and the components there act on it.
 */
#include "meta/windows/level_window_parts.h"

#include "meta/windows/animation_manager.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace level_windows {

namespace {
constexpr engine::Color kTitle = {1.0f, 0.86f, 0.35f, 1};
constexpr engine::Color kOutline = {0.25f, 0.08f, 0.3f, 1};
constexpr engine::Color kButtonOutline = {0.1f, 0.3f, 0.1f, 1};
}  // namespace

engine::GameObject* MakeWindow(engine::Engine& e, engine::GameObject* canvas, const char* name, float showLength) {
  auto* window = e.CreateObject(name, canvas, false);
  window->AddComponent<AnimationManager>()->showLength = showLength;
  return window;
}

engine::GameObject* MakePanel(engine::Engine& e, engine::GameObject* window, engine::Vector2 size,
                              const std::string& title) {
  auto* panel = e.CreateObject("Image", window);
  auto* image = panel->AddComponent<engine::Image>();
  image->size = size;
  // The picture follows the proportions: 600 by 720 gives 1.2 and the tall panel, while 600 by 360
  // gives 0.6 and the small one. An exact square also takes the small one.
  image->sprite = size.y / size.x > 1.0f ? "ui_panel" : "ui_panel_small";
  if (!title.empty()) {
    auto* ribbon = e.CreateObject("Ribbon", window);
    // The ribbon's centre lies 10 units below the panel's top edge: a height of 720 puts it at
    // 350, so the 105-high ribbon reaches about 42 units above the panel.
    ribbon->transform().localPosition = {0, size.y / 2 - 10, 0};
    auto* back = ribbon->AddComponent<engine::Image>();
    back->size = {460, 105};
    back->sprite = "ui_ribbon";
    // The ribbon is decoration and must not catch taps.
    back->raycastTarget = false;
    auto* label = MakeLabel(e, ribbon, "Title", {0, 6, 0}, {380, 90}, title, 50);
    label->color = kTitle;
  }
  return panel;
}

engine::TextLabel* MakeLabel(engine::Engine& e, engine::GameObject* parent, const char* name, engine::Vector3 at,
                             engine::Vector2 size, const std::string& text, float fontSize) {
  auto* o = e.CreateObject(name, parent);
  o->transform().localPosition = at;
  auto* label = o->AddComponent<engine::TextLabel>();
  label->size = size;
  label->text = text;
  label->fontSize = fontSize;
  label->outlineColor = kOutline;
  return label;
}

engine::GameObject* MakeButton(engine::Engine& e, engine::GameObject* window, engine::GameObject* parent,
                               const char* name, engine::Vector3 at, engine::Vector2 size, const std::string& caption,
                               const std::string& operation, const char* sprite) {
  auto* o = e.CreateObject(name, parent);
  o->transform().localPosition = at;
  auto* back = o->AddComponent<engine::Image>();
  back->size = size;
  back->sprite = sprite;
  auto* button = o->AddComponent<engine::Button>();
  button->size = size;
  engine::ObjRef target = window;
  // The operation name is copied into the callback because the caller's string may be gone by the
  // time of the tap. The window reference is tested at each tap, and nothing is sent once it is
  // empty.
  button->onClick.push_back([target, operation] {
    if (target) target->SendMessage(operation);
  });
  if (!caption.empty()) {
    // The caption takes 45% of the button's height, capped at 48: a height of 80 gives 36, and 120
    // would give 54 but stays at 48.
    auto* label = MakeLabel(e, o, "Label", {}, size, caption, std::min(48.0f, size.y * 0.45f));
    label->outlineColor = kButtonOutline;
  }
  return o;
}

engine::GameObject* MakeStar(engine::Engine& e, engine::GameObject* parent, int i, engine::Vector3 at, float size) {
  auto* slot = e.CreateObject("StarSlot" + std::to_string(i), parent);
  slot->transform().localPosition = at;
  auto* back = slot->AddComponent<engine::Image>();
  back->size = {size, size};
  back->sprite = "ui_star_empty";
  back->raycastTarget = false;
  // The full star is a sibling of its slot, not a child, and is the only one returned: the caller
  // can hide or show it while the empty slot stays visible.
  auto* star = e.CreateObject("Star" + std::to_string(i), parent);
  star->transform().localPosition = at;
  auto* image = star->AddComponent<engine::Image>();
  image->size = {size, size};
  image->sprite = "ui_star_full";
  image->raycastTarget = false;
  return star;
}

}  // namespace level_windows
