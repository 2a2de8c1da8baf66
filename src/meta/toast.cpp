#include "meta/toast.h"

#include "platform/animation.h"
#include "platform/game_object.h"
#include "platform/engine.h"
#include "platform/ui.h"

void Toast::SetText(const std::string& message) {
  if (text) text->text = message;
}

void Toast::Deactivate() { gameObject()->SetActive(false); }

void Toast::OnEnable() {
  auto* animation = gameObject()->GetComponent<engine::Animation>();
  // The clip is built at the first showing and reused, so `showLength` must be set before that.
  if (!animation) {
    animation = gameObject()->AddComponent<engine::Animation>();
    // A quick pop in, a while to read, a shrink away; its end hides the toast.
    engine::AnimationClip show;
    show.length = showLength;
    // The shrink takes the last 0.2 s: with a length of 2 it starts at 1.8. Lengths must exceed
    // 0.45, or this key would not come after the one at 0.25.
    const float out = showLength - 0.2f;
    show.SetCurve(engine::AnimProperty::ScaleX, {{{0, 0.5f}, {0.15f, 1.08f}, {0.25f, 1}, {out, 1}, {showLength, 0.6f}}});
    show.SetCurve(engine::AnimProperty::ScaleY, {{{0, 0.5f}, {0.15f, 1.08f}, {0.25f, 1}, {out, 1}, {showLength, 0.6f}}});
    // The name must match the one OnMessage checks, or the toast would stay on screen.
    show.AddEvent(showLength, "Deactivate");
    animation->AddClip(show, "show");
  }
  animation->Play("show");
}

bool Toast::OnMessage(std::string_view message) {
  if (message != "Deactivate") return false;
  Deactivate();
  return true;
}

Toast* BuildToast(engine::Engine& e, engine::GameObject* canvas) {
  auto* object = e.CreateObject("Toast", canvas, false);
  object->transform().localPosition = {0, -560, 0};  // under the tallest window's frame
  auto* back = object->AddComponent<engine::Image>();
  back->size = {536, 96};  // inside the narrowest screen (9:21) with a margin
  back->color = {0.08f, 0.05f, 0.16f, 0.94f};
  back->raycastTarget = false;
  auto* text = e.CreateObject("Text", object);
  auto* label = text->AddComponent<engine::TextLabel>();
  label->size = {516, 90};
  label->fontSize = 32;
  label->shrinkToFit = true;  // a long message stays on the toast
  label->outlineColor = {0.2f, 0.1f, 0.3f, 1};
  auto* toast = object->AddComponent<Toast>();
  toast->text = label;
  return toast;
}
