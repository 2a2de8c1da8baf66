#include "platform/ui.h"

#include "platform/game_object.h"

namespace engine {

Canvas* UiElement::canvas() const {
  for (GameObject* o = gameObject(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

Rect UiElement::ScreenRect(Vector2 screen) const {
  Canvas* c = canvas();
  if (!c) return {};
  // Canvas units: the element's position relative to the canvas object, scaled with the window.
  const Vector3 centre = c->transform().InverseTransformPoint(transform().position());
  const Vector3 s = transform().lossyScale();
  const Vector3 cs = c->transform().lossyScale();
  const float k = c->ScaleFor(screen);
  const float w = size.x * (cs.x != 0 ? s.x / cs.x : 0) * k;
  const float h = size.y * (cs.y != 0 ? s.y / cs.y : 0) * k;
  const float cx = screen.x / 2 + centre.x * k, cy = screen.y / 2 + centre.y * k;
  return {cx - w / 2, cy - h / 2, w, h};
}

void Button::Click() {
  auto handlers = onClick;  // a handler may change the list
  for (auto& h : handlers)
    if (h) h();
}

}  // namespace engine
