/*
 * Scrolls the map view by drag, glide and wheel, and reveals map sections as it rises. Update and
 * its helpers write the position without regard to the map's edges; LateUpdate then passes it
 * through SetPosition, which clamps it and lets Reveal bring the current section up to date.
 * PrefetchAhead comes last because it works from that section. A drag leaves its last step in
 * deltaV, which Glide uses up after release.
 */
#include "meta/map_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/sprite_renderer.h"
#include "platform/engine.h"
#include "platform/ui.h"

void MapCamera::SetPosition(engine::Vector2 p) {
  auto* camera = gameObject()->GetComponent<engine::Camera>();
  if (camera && Bounds.w > 0 && Bounds.h > 0) {
    const engine::Vector2 screen = gameObject()->engine().screenSize();
    const float h = camera->orthographicSize;
    // Half the view's width, as orthographicSize is half its height: size 5 on a 1080 by 1920
    // screen gives about 2.81, so on a map from x = 0 to 10 the centre stays between 2.81 and
    // 7.19.
    const float w = screen.y > 0 ? h * screen.x / screen.y : h;
    // The upper limit is applied last, so it wins when the map is smaller than the view;
    // std::clamp must not be given limits that cross like that.
    p.x = std::min(std::max(p.x, Bounds.x + w), Bounds.x + Bounds.w - w);
    p.y = std::min(std::max(p.y, Bounds.y + h), Bounds.y + Bounds.h - h);
  }
  auto& t = transform();
  t.localPosition = {p.x, p.y, t.localPosition.z};
  Reveal(p.y);
}

void MapCamera::Reveal(float y) {
  const int last = static_cast<int>(mapLocations.size()) - 1;
  auto yOf = [&](int i) {
    engine::GameObject* o = mapLocations[static_cast<size_t>(i)].get();
    return o ? o->transform().position().y : 0.0f;
  };
  auto show = [&](int i) {
    if (engine::GameObject* o = mapLocations[static_cast<size_t>(i)].get()) o->SetActive(true);
  };
  if (last < 0) return;
  // The index is public and the list can change, so it is brought into range before it is used.
  current = std::clamp(current, 0, last);
  show(current);
  // A loop, because one jump of the view can pass several sections. A section at height 0 gives
  // way to the next once y exceeds 2.75.
  while (current < last && y > yOf(current) + 2.75f) {
    prev = current;
    ++current;
    next = std::min(current + 1, last);
    show(current);
  }
  while (current > 0 && y < yOf(current) - 2.75f) {
    next = current;
    --current;
    prev = std::max(current - 1, 0);
    show(current);
  }
}

// A backdrop is a large picture: the window decodes the next ones up while this one shows,
// so the glide that reveals them does not stall on reading them. Asked from the frame of a
// shown map only: a map placed on its own while the game goes straight to a board asks nothing.
void MapCamera::PrefetchAhead() {
  const int last = static_cast<int>(mapLocations.size()) - 1;
  // Asks once per section rather than every frame.
  if (last < 0 || current == prefetchedFor_) return;
  prefetchedFor_ = current;
  std::vector<std::string> ahead;
  for (int i = current + 1; i <= std::min(current + 2, last); ++i)
    if (engine::GameObject* o = mapLocations[static_cast<size_t>(i)].get())
      if (auto* picture = o->GetComponent<engine::SpriteRenderer>()) ahead.push_back(picture->sprite);
  if (!ahead.empty()) gameObject()->engine().backend().PrefetchSprites(ahead);
}

void MapCamera::OnDisable() {
  prefetchedFor_ = -1;  // back on the map, the next ones up are asked for again
  gameObject()->engine().backend().PrefetchSprites({});
}

bool MapCamera::OverOtherInterface(engine::Vector2 screen) const {
  engine::UiElement* under = gameObject()->engine().input.ElementAt(screen);
  // Elements on the map's own canvas count as the map, and so does empty space.
  return under && under->canvas() != mapCanvas.get();
}

void MapCamera::Glide(float dt) {
  // In a frame of 0.02 seconds each call takes a fifth off deltaV, then moves the view by a
  // thirtieth of the rest.
  deltaV = {deltaV.x - deltaV.x * dt * 10, deltaV.y - deltaV.y * dt * 10};
  const engine::Vector3 p = transform().localPosition;
  transform().localPosition = {p.x + deltaV.x / 30, p.y + deltaV.y / 30, p.z};
}

// A notch moves the view at once and ends any glide; the frame's clamp keeps it on the map.
void MapCamera::Wheel(float notches) {
  auto* camera = gameObject()->GetComponent<engine::Camera>();
  // At size 5 the view is 10 units high, so one notch moves it 1 unit.
  const float viewHeight = 2 * (camera ? camera->orthographicSize : 5.0f);
  deltaV = {};
  const engine::Vector3 p = transform().localPosition;
  transform().localPosition = {p.x, p.y + notches * wheelStep * viewHeight, p.z};
}

void MapCamera::Update() {
  engine::Engine& e = gameObject()->engine();
  const engine::Input& input = e.input;
  const float dt = e.time.deltaTime();
  if (const float notches = input.mouseScrollDelta().y; notches != 0 && !OverOtherInterface(input.mousePosition()))
    Wheel(notches);
  if (!touched) Glide(dt);
  const bool down = input.GetMouseButtonDown() || input.GetMouseButton() || input.GetMouseButtonUp();
  // Only a press that begins over other interface is ignored; a drag already under way carries on
  // across it.
  if (down && !touched && OverOtherInterface(input.mousePosition())) return;
  auto* camera = gameObject()->GetComponent<engine::Camera>();
  if (input.GetMouseButtonDown()) {
    touched = true;
    deltaV = {};
    travel_ = 0;
    last_ = input.mousePosition();
  } else if (touched && input.GetMouseButton()) {
    const engine::Vector2 now = input.mousePosition();
    if ((now.x != last_.x || now.y != last_.y) && camera) {
      const engine::Vector3 a = camera->ScreenToWorldPoint({last_.x, last_.y, 0});
      const engine::Vector3 b = camera->ScreenToWorldPoint({now.x, now.y, 0});
      const engine::Vector3 p = transform().localPosition;
      // The view moves opposite to the pointer, which keeps the grabbed spot under the finger: a
      // drag from world x 1 to 3 shifts the view by -2.
      transform().localPosition = {p.x + a.x - b.x, p.y + a.y - b.y, p.z};
      deltaV = {last_.x - now.x, last_.y - now.y};
      // Adds up the path, not the net distance, so a drag out and back does not pass for a tap.
      travel_ += std::hypot(deltaV.x, deltaV.y);
      last_ = now;
    }
  }
  // Also ends the drag when the button is no longer held but no release was seen.
  if (input.GetMouseButtonUp() || (touched && !input.GetMouseButton() && !input.GetMouseButtonDown()))
    touched = false;
  if (!touched && !down) Glide(dt);
}

void MapCamera::LateUpdate() {
  const engine::Vector3 p = transform().localPosition;
  SetPosition({p.x, p.y});
  PrefetchAhead();
}
