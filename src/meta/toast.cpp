#include "meta/toast.h"

#include "platform/animation.h"
#include "platform/game_object.h"
#include "platform/ui.h"

void Toast::SetText(const std::string& message) {
  if (text) text->text = message;
}

void Toast::Deactivate() { gameObject()->SetActive(false); }

void Toast::OnEnable() {
  auto* animation = gameObject()->GetComponent<engine::Animation>();
  if (!animation) {
    animation = gameObject()->AddComponent<engine::Animation>();
    // A quick pop in, a while to read, a shrink away; its end hides the toast.
    engine::AnimationClip show;
    show.length = showLength;
    const float out = showLength - 0.2f;
    show.SetCurve(engine::AnimProperty::ScaleX, {{{0, 0.5f}, {0.15f, 1.08f}, {0.25f, 1}, {out, 1}, {showLength, 0.6f}}});
    show.SetCurve(engine::AnimProperty::ScaleY, {{{0, 0.5f}, {0.15f, 1.08f}, {0.25f, 1}, {out, 1}, {showLength, 0.6f}}});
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
