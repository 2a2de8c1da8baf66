/*
 * Creates the objects of a pop-up window and wires their taps. Window makes the closed root with
 * its AnimationManager, and the other builders hang children under it. Pressable installs a
 * handler that climbs from the button through WindowOf to that root and sends it a message, so the
 * root is looked up at the tap and not while building. OnClick replaces that handler with a direct
 * action.
 */
#include "meta/windows/window_kit.h"

#include <utility>

#include "meta/windows/animation_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace window_kit {
namespace {

const engine::Color kInk = {0.1f, 0.07f, 0.25f, 1};

engine::GameObject* Child(engine::Engine& e, engine::GameObject* parent, std::string_view name, engine::Vector2 at) {
  auto* o = e.CreateObject(std::string(name), parent);
  o->transform().localPosition = {at.x, at.y, 0};
  return o;
}

const char* ButtonSprite(Tint tint) {
  // Green leaves the switch for the final return, which also serves a value outside the enum.
  switch (tint) {
    case Tint::Orange:
      return "ui_button_orange";
    case Tint::Blue:
      return "ui_button_blue";
    case Tint::Green:
      break;
  }
  return "ui_button_green";
}

/// Follows its Button's interactable flag each frame, after the game has set it.
class OffLook : public engine::Component {
 public:
  static constexpr engine::Color kOff = {0.55f, 0.55f, 0.6f, 0.8f};
  void LateUpdate() override {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    const engine::Color tint = button->interactable ? engine::Color::White() : kOff;
    if (auto* face = gameObject()->GetComponent<engine::Image>()) face->color = tint;
    // Only direct children are tinted, so a picture nested deeper keeps its colour. A colour that
    // other code gives these parts lasts only until the next LateUpdate.
    for (engine::GameObject* child : gameObject()->children()) {
      if (auto* image = child->GetComponent<engine::Image>()) image->color = tint;
      if (auto* label = child->GetComponent<engine::TextLabel>()) label->color = tint;
    }
  }
};

}  // namespace

// Calling it twice adds only one OffLook, and a null button is ignored.
void DimsWhenOff(engine::GameObject* button) {
  if (button && !button->GetComponent<OffLook>()) button->AddComponent<OffLook>();
}

// The Button goes on last, so it is the element a tap on the object finds.
engine::GameObject* Pressable(engine::GameObject* o, engine::Vector2 size, std::string_view message) {
  auto* button = o->AddComponent<engine::Button>();
  button->size = size;
  engine::ObjRef self = o;
  // The message is fixed here, so renaming the object later does not change what a tap sends.
  const std::string sent = message.empty() ? o->name : std::string(message);
  button->onClick.push_back([self, sent] {
    engine::GameObject* window = self ? WindowOf(self.get()) : nullptr;
    if (!window) {
      engine::Log::Warning("button \"" + (self ? self->name : std::string("?")) + "\" is in no window");
      return;
    }
    if (!window->SendMessage(sent)) engine::Log::Warning("window \"" + window->name + "\" does not handle \"" + sent + "\"");
  });
  return o;
}

engine::GameObject* Window(engine::Engine& e, engine::GameObject* canvas, std::string_view name,
                           std::string_view title, float height) {
  auto* window = e.CreateObject(std::string(name), canvas, false);
  // A clear backdrop over the whole canvas keeps taps from reaching what lies behind the window.
  auto* shade = window->AddComponent<engine::Image>();
  shade->size = {1600, 2800};
  shade->color = {0, 0, 0, 0.45f};
  auto* manager = window->AddComponent<AnimationManager>();
  manager->showLength = 0.35f;

  auto* panel = Child(e, window, "Panel", {0, 0})->AddComponent<engine::Image>();
  // The limit is strict: a panel of exactly 600 units still gets the small frame, one of 620 the
  // large.
  panel->sprite = height > 600 ? "ui_panel" : "ui_panel_small";
  panel->size = {kPanelWidth, height};
  panel->raycastTarget = false;

  // The ribbon straddles the panel's top edge: at height 620 the edge is at 310 and the ribbon's
  // centre at 302, so its 88 units run from 258 to 346.
  auto* ribbon = Child(e, window, "Title", {0, PanelTop(height) - 8});
  auto* ribbonImage = ribbon->AddComponent<engine::Image>();
  ribbonImage->sprite = "ui_ribbon";
  ribbonImage->size = {360, 88};
  ribbonImage->raycastTarget = false;
  // The title's label sits on the ribbon's own object, so "Title" is both.
  auto* text = ribbon->AddComponent<engine::TextLabel>();
  text->text = std::string(title);
  text->fontSize = 40;
  text->size = {300, 60};
  text->shrinkToFit = true;  // a long title stays on the ribbon
  text->outlineColor = {0.45f, 0.08f, 0.22f, 1};
  return window;
}

// The search starts at the part itself, so a window passed in returns itself; null gives null.
engine::GameObject* WindowOf(engine::GameObject* part) {
  for (engine::GameObject* o = part; o; o = o->parent())
    if (o->GetComponent<AnimationManager>()) return o;
  return nullptr;
}

engine::GameObject* WideButton(engine::Engine& e, engine::GameObject* parent, std::string_view name,
                               std::string_view caption, engine::Vector2 at, Tint tint, engine::Vector2 size,
                               std::string_view message) {
  auto* o = Child(e, parent, name, at);
  auto* face = o->AddComponent<engine::Image>();
  face->sprite = ButtonSprite(tint);
  face->size = size;
  Pressable(o, size, message);
  // Text scales with the button: the default 230 × 82 gives a font size of about 34 in a box 200
  // wide. An empty caption makes no "Text" child, so code that looks it up must expect null.
  if (!caption.empty()) Label(e, o, "Text", caption, {0, 4}, size.y * 0.42f, {size.x - 30, size.y * 0.7f});
  return o;
}

engine::GameObject* IconButton(engine::Engine& e, engine::GameObject* parent, std::string_view name,
                               std::string_view sprite, engine::Vector2 at, float diameter, std::string_view message) {
  auto* o = Child(e, parent, name, at);
  auto* face = o->AddComponent<engine::Image>();
  face->sprite = std::string(sprite);
  face->size = {diameter, diameter};
  return Pressable(o, {diameter, diameter}, message);
}

engine::GameObject* CloseButton(engine::Engine& e, engine::GameObject* window, float height) {
  // Half the button plus a margin of 6 gives 42, which puts the centre at x = 260 - 42 = 218 and
  // the button's right edge at 254, just inside the panel.
  const float inset = kCloseButton / 2 + 6;
  return IconButton(e, window, "Close", "ui_close", {kPanelWidth / 2 - inset, PanelTop(height) - inset},
                    kCloseButton, "CloseMenu");
}

// Every earlier click handler is dropped, including the message from Pressable, so extra handlers
// must be added after this call. An object without a Button is left as it is.
void OnClick(engine::GameObject* button, std::function<void()> action) {
  auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
  if (!b) return;
  b->onClick.clear();
  b->onClick.push_back(std::move(action));
}

engine::TextLabel* Label(engine::Engine& e, engine::GameObject* parent, std::string_view name, std::string_view text,
                         engine::Vector2 at, float fontSize, engine::Vector2 size) {
  auto* label = Child(e, parent, name, at)->AddComponent<engine::TextLabel>();
  label->text = std::string(text);
  label->fontSize = fontSize;
  label->size = size;
  label->outlineColor = kInk;
  return label;
}

engine::Image* Icon(engine::Engine& e, engine::GameObject* parent, std::string_view name, std::string_view sprite,
                    engine::Vector2 at, engine::Vector2 size) {
  auto* image = Child(e, parent, name, at)->AddComponent<engine::Image>();
  image->sprite = std::string(sprite);
  image->size = size;
  image->raycastTarget = false;
  return image;
}

engine::Image* Row(engine::Engine& e, engine::GameObject* parent, std::string_view name, engine::Vector2 at,
                   float height) {
  return Icon(e, parent, name, "ui_row", at, {kRowWidth, height});
}

engine::GameObject* PriceTag(engine::Engine& e, engine::GameObject* parent, std::string_view name,
                             std::string_view text, engine::Vector2 at, bool withGem) {
  engine::GameObject* tag = Icon(e, parent, name, "ui_price_tag", at, {150, 52})->gameObject();
  // The gem spans x from -86 to -30 and so overhangs the plate's left edge at -75 by 11 units. The
  // price makes room by moving 12 to the right and narrowing from 140 to 100.
  if (withGem) Icon(e, tag, "Gem", "ui_gem", {-58, 2}, {56, 56});
  Label(e, tag, "Price", text, {withGem ? 12.0f : 0.0f, 0}, 30, {withGem ? 100.0f : 140.0f, 48});
  return tag;
}

engine::GameObject* StarSlot(engine::Engine& e, engine::GameObject* parent, int i, float size) {
  // For i = 1, 2, 3 the x is -130, 0, 130, and only the middle star is raised, by 18.
  const engine::Vector2 at{130.0f * static_cast<float>(i - 2), i == 2 ? 18.0f : 0.0f};
  Icon(e, parent, "StarSlot" + std::to_string(i), "ui_star_empty", at, {size, size});
  return Icon(e, parent, "Star" + std::to_string(i), "ui_star_full", at, {size, size})->gameObject();
}

}  // namespace window_kit
