#pragma once
// The pointer (mouse or first touch), the mouse wheel and the back key, as seen by one frame.
// Back ends queue raw events; the engine applies them at the start of a frame.
// Screen positions are in pixels with the origin at the lower left.
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace engine {

class Engine;
class Button;
class UiElement;

class Input {
 public:
  // Queued by a back end (or a test) between frames.
  void QueuePointerDown(Vector2 screen);
  void QueuePointerMove(Vector2 screen);
  void QueuePointerUp(Vector2 screen);
  void QueueBackKey();
  /// Wheel notches: y > 0 rolled away from the player (up), x > 0 to the right.
  void QueueWheel(Vector2 notches);

  /// The pointer went down / up during this frame.
  bool GetMouseButtonDown() const { return down_; }
  bool GetMouseButtonUp() const { return up_; }
  /// The pointer is held.
  bool GetMouseButton() const { return held_; }
  Vector2 mousePosition() const { return position_; }
  bool backKeyDown() const { return back_; }
  /// Wheel notches rolled during this frame (all of the frame's wheel events added up).
  Vector2 mouseScrollDelta() const { return scroll_; }

  /// The pointer is over an interface element that takes input.
  bool IsPointerOverUI() const;
  /// The topmost input-taking interface element under a screen point, or null.
  UiElement* ElementAt(Vector2 screen) const;

  // Engine use.
  void BeginFrame();
  void SetEngine(Engine* e) { engine_ = e; }

 private:
  enum class Kind { Down, Move, Up, Back, Wheel };
  struct Event { Kind kind; Vector2 pos; };
  std::vector<Event> queue_;
  Engine* engine_ = nullptr;
  Vector2 position_;
  Vector2 scroll_;
  bool down_ = false, up_ = false, held_ = false, back_ = false;
  bool pendingUp_ = false;
  Ref<Button> pressed_;  // the button the current press began on
};

}  // namespace engine
