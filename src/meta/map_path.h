#pragma once
// The map's path and the figure that walks it: an ordered list of waypoints
// joined by straight segments or by a smooth curve through every waypoint.
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

/// A Catmull-Rom curve through the points: it passes through each of them.
class SplineCurve {
 public:
  /// The point at `t` (0…1) of the piece from points[i] to points[i + 1].
  static engine::Vector2 Evaluate(const std::vector<engine::Vector2>& points, int i, float t);
};

class Path {
 public:
  std::vector<engine::Vector2> waypoints;
  bool smooth = true;  // false: straight segments
  /// The point at `u` waypoints along the path (u = 2.5: halfway from the third to the fourth).
  engine::Vector2 At(float u) const;
  /// Length of the piece from waypoint i to i + 1, measured along the curve.
  float SegmentLength(int i) const;
  int Count() const { return static_cast<int>(waypoints.size()); }
};

/// Moves its object along a path, forwards or backwards, at a set speed.
class WaypointsMover : public engine::Component {
 public:
  const Path* path = nullptr;
  float speed = 6;  // world units a second
  /// Where on the path it stands, in waypoints.
  float position = 0;
  /// Walks to waypoint `target`; `arrived` runs once it stands there.
  void MoveTo(int target, std::function<void()> arrived);
  /// Stands on a waypoint at once (a jump), dropping any walk in progress.
  void JumpTo(int target);
  bool moving() const { return moving_; }
  void Update() override;

 private:
  void Place();
  bool moving_ = false;
  int target_ = 0;
  std::function<void()> arrived_;
};
