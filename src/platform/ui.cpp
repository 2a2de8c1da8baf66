/*
 * Maps canvas units to screen pixels and back, and uses that mapping to pin objects to the bottom
 * edge and to give elements their pixel rectangles. Scale and origin are worked out from the
 * screen size on each call, so no cached mapping can go stale after a resize.
 */
#include "platform/ui.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace engine {

float Canvas::ScaleFor(Vector2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 0;
  return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

Vector2 Canvas::OriginFor(Vector2 screen) const {
  // Height is spare only on a screen taller than the reference's shape. For 720 x 1280 on 1080 x
  // 2340 the scale is 1.5 and 420 pixels are spare; a verticalAlign of 1 moves the origin from
  // 1170 up to 1380, so the safe area ends at the top edge.
  const float spare = std::max(0.0f, screen.y - referenceResolution.y * ScaleFor(screen));
  return {screen.x / 2, screen.y / 2 + spare * (verticalAlign - 0.5f)};
}

Rect Canvas::VisibleRect(Vector2 screen) const {
  const float k = ScaleFor(screen);
  if (k <= 0) return {};
  const Vector2 o = OriginFor(screen);
  return {-o.x / k, -o.y / k, screen.x / k, screen.y / k};
}

Vector2 Canvas::ToScreen(Vector2 units, Vector2 screen) const {
  const float k = ScaleFor(screen);
  const Vector2 o = OriginFor(screen);
  return {o.x + units.x * k, o.y + units.y * k};
}

Vector2 Canvas::FromScreen(Vector2 pixels, Vector2 screen) const {
  const float k = ScaleFor(screen);
  if (k <= 0) return {};
  const Vector2 o = OriginFor(screen);
  return {(pixels.x - o.x) / k, (pixels.y - o.y) / k};
}

void PinToBottom::Place() {
  GameObject* parent = gameObject()->parent();
  const Canvas* c = nullptr;
  for (GameObject* o = parent; o && !c; o = o->parent()) c = o->GetComponent<Canvas>();
  if (!c) return;
  const Rect shown = c->VisibleRect(gameObject()->engine().screenSize());
  // An empty rectangle means the canvas has no usable scale; the object then stays where it is.
  if (shown.h <= 0) return;
  // The bottom edge in the parent's units (the canvas itself or an unscaled child of it).
  const Vector3 edge = parent->transform().InverseTransformPoint(
      c->transform().TransformPoint({0, shown.y + above, 0}));
  Vector3 p = transform().localPosition;
  p.y = edge.y;
  transform().localPosition = p;
}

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
  // The canvas's own scale is divided out: an element of world scale 2 under a canvas of scale 2
  // counts as 1. A canvas scale of 0 gives a size of 0.
  const float w = size.x * (cs.x != 0 ? s.x / cs.x : 0) * k;
  const float h = size.y * (cs.y != 0 ? s.y / cs.y : 0) * k;
  const Vector2 o = c->OriginFor(screen);
  const float cx = o.x + centre.x * k, cy = o.y + centre.y * k;
  return {cx - w / 2, cy - h / 2, w, h};
}

void Button::Click() {
  auto handlers = onClick;  // a handler may change the list
  for (auto& h : handlers)
    if (h) h();
}

}  // namespace engine
