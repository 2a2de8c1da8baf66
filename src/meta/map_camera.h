#pragma once
// The scrolling view of the level map, on the main camera: a finger drags it,
// and once let go it glides on, slowing down, never leaving the map. The mouse
// wheel scrolls it as it scrolls a page: rolled up, the view moves up the map
// (towards the later levels), rolled down, back towards level 1; not while the
// pointer is over a window or the map's own buttons.
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class MapCamera : public engine::Component {
 public:
  /// The map's rectangle in world units; empty (zero size) means no limits yet.
  engine::Rect Bounds;
  /// The last drag step in screen pixels; the glide runs on it.
  engine::Vector2 deltaV;
  bool touched = false;
  /// The map's own canvas: a press on its level buttons still drags the map.
  engine::Ref<engine::Canvas> mapCanvas;
  /// Map sections shown one by one as the view rises (never hidden again).
  std::vector<engine::Ref<engine::GameObject>> mapLocations;
  int current = 0, next = 1, prev = 0;

  /// Moves the view, kept inside Bounds, at the view's own depth.
  void SetPosition(engine::Vector2 position);
  void Update() override;
  void LateUpdate() override;
  /// Off the map (the board shows): the backdrops decoded ahead are let go.
  void OnDisable() override;
  /// How far one wheel notch moves the view, as a share of the view's height.
  static constexpr float wheelStep = 0.1f;
  /// Screen pixels the pointer has travelled since it went down: a tap, or a drag.
  float travel() const { return travel_; }

 private:
  void Glide(float dt);
  void Wheel(float notches);
  void Reveal(float y);
  void PrefetchAhead();
  bool OverOtherInterface(engine::Vector2 screen) const;
  engine::Vector2 last_;
  float travel_ = 0;
  int prefetchedFor_ = -1;  // the section whose next backdrops were last asked for
};
