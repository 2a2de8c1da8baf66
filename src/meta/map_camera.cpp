#include "meta/map_camera.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/engine.h"

void MapCamera::SetPosition(engine::Vector2 p) {
  auto* camera = gameObject()->GetComponent<engine::Camera>();
  if (camera && Bounds.w > 0 && Bounds.h > 0) {
    const engine::Vector2 screen = gameObject()->engine().screenSize();
    const float h = camera->orthographicSize;
    const float w = screen.y > 0 ? h * screen.x / screen.y : h;
    p.x = std::min(std::max(p.x, Bounds.x + w), Bounds.x + Bounds.w - w);
    p.y = std::min(std::max(p.y, Bounds.y + h), Bounds.y + Bounds.h - h);
  }
  auto& t = transform();
  t.localPosition = {p.x, p.y, t.localPosition.z};
}
