#pragma once
// The display around the board: the counters (score, limit, goal counts,
// lives, gems, level number, goal text), the limit caption, and the top strip
// that holds them with the goal panel and the score bar.
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/math.h"

namespace engine {
class Engine;
class TextLabel;
}  // namespace engine

/// Writes, every frame, the value named by its object's name into the label on
/// its object; warns when the moves or the time run low.
class Counter_ : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> txt;
  double lastTime = 0;  // game time the time warning last sounded
  bool alert = false;   // the moves warning sounded for the current warning

  /// The red of a low limit.
  static constexpr engine::Color kWarning = {216.0f / 255.0f, 0, 0, 1};
  /// The label's scale on a time level (the clock is wider than a number of moves).
  static constexpr float kClockScale = 0.68f;

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ShowLimit();
};

/// A time limit as minutes and seconds: 75 s reads "01:15"; minutes past 99 keep all digits.
std::string ClockText(int seconds);

/// The caption over the limit: "Timer" on a time level, "Moves" otherwise.
class MovesLabel : public engine::Component {
 public:
  void Reset();
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Event::Token token_ = 0;
};

/// Hides another object while its own is shown (the map's lives bar during a level).
class HidesWhileShown : public engine::Component {
 public:
  engine::ObjRef other;
  void OnEnable() override;
  void OnDisable() override;
};

/// Builds the top strip on the in-game canvas: level number, limit with its
/// caption, score. First on the canvas, so the rest draws over its strip.
void BuildLevelDisplay(engine::Engine& e, engine::GameObject* inGameCanvas);
/// Once the goal panel is built: counters on its count labels.
void AttachGoalCounters(engine::GameObject* inGameCanvas);
