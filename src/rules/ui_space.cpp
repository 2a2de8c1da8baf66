/*
 * Both conversions pass through a screen point, canvas units to screen to world or the reverse;
 * with no canvas above the object or no main camera, they use plain world positions.
 */
#include "rules/ui_space.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace {

engine::Canvas* CanvasAbove(const engine::GameObject& object) {
  // The walk starts at the object itself, so a canvas passed in finds itself.
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<engine::Canvas>()) return c;
  return nullptr;
}

}  // namespace

engine::Vector3 WorldPositionOf(const engine::GameObject& object) {
  engine::Canvas* canvas = CanvasAbove(object);
  engine::Camera* camera = engine::Camera::main();
  if (!canvas || !camera) return object.transform().position();
  const engine::Vector2 screen = object.engine().screenSize();
  // Taking the point into the canvas's local space cancels the canvas's own position and scale.
  const engine::Vector3 local = canvas->transform().InverseTransformPoint(object.transform().position());
  const engine::Vector2 at = canvas->ToScreen({local.x, local.y}, screen);
  engine::Vector3 world = camera->ScreenToWorldPoint({at.x, at.y, 0});
  world.z = 0;
  return world;
}

void PlaceAtWorldPoint(engine::GameObject& object, engine::Vector3 world) {
  engine::Canvas* canvas = CanvasAbove(object);
  engine::Camera* camera = engine::Camera::main();
  if (!canvas || !camera) {
    object.transform().SetPosition(world);
    return;
  }
  const engine::Vector2 screen = object.engine().screenSize();
  // Without a positive scale the object keeps its old place, and the caller is not told.
  if (canvas->ScaleFor(screen) <= 0) return;
  const engine::Vector3 s = camera->WorldToScreenPoint(world);
  const engine::Vector2 units = canvas->FromScreen({s.x, s.y}, screen);
  // Zero z keeps the object in the canvas's own plane.
  const engine::Vector3 local = {units.x, units.y, 0};
  object.transform().SetPosition(canvas->transform().TransformPoint(local));
}
