/*
 * Turns a list of waypoints into positions and walks an object along them. Positions are counted
 * in waypoints, so 2.5 lies midway through the third piece, while speed is in world units;
 * WaypointsMover::Update converts between the two with Path::SegmentLength. Path must outlive the
 * mover's pointer to it.
 */
#include "meta/map_path.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

engine::Vector2 SplineCurve::Evaluate(const std::vector<engine::Vector2>& p, int i, float t) {
  const int n = static_cast<int>(p.size());
  // Past either end the end point is repeated, so the first and last pieces have all four points.
  // The list must not be empty.
  auto at = [&](int k) { return p[static_cast<size_t>(std::clamp(k, 0, n - 1))]; };
  const engine::Vector2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
  const float t2 = t * t, t3 = t2 * t;
  auto axis = [&](float a, float b, float c, float d) {
    return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

engine::Vector2 Path::At(float u) const {
  if (waypoints.empty()) return {};
  const float last = static_cast<float>(Count() - 1);
  u = std::clamp(u, 0.0f, last);
  // The end of the path belongs to the last piece: with 4 waypoints, u = 3 gives i = 2 and t = 1.
  // A single waypoint gives -1 and is returned as it is.
  const int i = std::min(static_cast<int>(std::floor(u)), Count() - 2);
  if (i < 0) return waypoints[0];
  const float t = u - static_cast<float>(i);
  if (smooth) return SplineCurve::Evaluate(waypoints, i, t);
  const engine::Vector2 a = waypoints[static_cast<size_t>(i)], b = waypoints[static_cast<size_t>(i + 1)];
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

float Path::SegmentLength(int i) const {
  float length = 0;
  engine::Vector2 prev = At(static_cast<float>(i));
  for (int k = 1; k <= 8; ++k) {
    const engine::Vector2 p = At(static_cast<float>(i) + static_cast<float>(k) / 8);
    length += std::hypot(p.x - prev.x, p.y - prev.y);
    prev = p;
  }
  return length;
}

void WaypointsMover::MoveTo(int target, std::function<void()> arrived) {
  if (!path || path->Count() == 0) return;
  // A new walk replaces the old one, whose callback is dropped without running. If already at the
  // target, the callback waits for the next Update.
  target_ = std::clamp(target, 0, path->Count() - 1);
  arrived_ = std::move(arrived);
  moving_ = true;
}

void WaypointsMover::JumpTo(int target) {
  moving_ = false;
  arrived_ = nullptr;
  if (!path || path->Count() == 0) return;
  position = static_cast<float>(std::clamp(target, 0, path->Count() - 1));
  Place();
}

void WaypointsMover::Update() {
  if (!moving_ || !path) return;
  float step = speed * gameObject()->engine().time.deltaTime();
  const float goal = static_cast<float>(target_);
  // Spend the frame's distance piece by piece, so the pace holds on long and short pieces.
  while (step > 0 && position != goal) {
    const bool forwards = goal > position;
    // Going back from exactly 3 must use piece 2, hence the ceiling less one.
    const int piece = forwards ? static_cast<int>(std::floor(position)) : static_cast<int>(std::ceil(position)) - 1;
    // The minimum keeps the division below valid when two waypoints coincide.
    const float length = std::max(path->SegmentLength(piece), 0.001f);
    const float edge = forwards ? static_cast<float>(piece + 1) : static_cast<float>(piece);
    const float room = std::fabs(edge - position) * length;
    const float end = forwards ? std::min(edge, goal) : std::max(edge, goal);
    if (step >= room || std::fabs(end - position) * length <= step) {
      step -= std::fabs(end - position) * length;
      // With 3 units to spend from 0.5 towards 2 on pieces 2 units long, 1 unit reaches 1 and the
      // other 2 reach 2. Setting the end exactly lets the comparison with goal succeed.
      position = end;
    } else {
      position += (forwards ? 1 : -1) * step / length;
      step = 0;
    }
  }
  Place();
  if (position == goal) {
    moving_ = false;
    // Taken out before it runs, so the callback can start another walk without losing that walk's
    // callback.
    auto done = std::move(arrived_);
    arrived_ = nullptr;
    if (done) done();
  }
}

void WaypointsMover::Place() {
  const engine::Vector2 p = path->At(position);
  auto& t = transform();
  t.localPosition = {p.x, p.y, t.localPosition.z};
}
