/*
 * Queues raw events and, once a frame, folds them in arrival order into flags that hold for that
 * frame. The same step turns a press and a release over one button into a click, using a hit test
 * over the engine's active objects.
 */
#include "platform/input.h"

#include "platform/engine.h"
#include "platform/ui.h"

namespace engine {

void Input::QueuePointerDown(Vector2 screen) { queue_.push_back({Kind::Down, screen}); }
void Input::QueuePointerMove(Vector2 screen) { queue_.push_back({Kind::Move, screen}); }
void Input::QueuePointerUp(Vector2 screen) { queue_.push_back({Kind::Up, screen}); }
void Input::QueueBackKey() { queue_.push_back({Kind::Back, {}}); }
void Input::QueueWheel(Vector2 notches) { queue_.push_back({Kind::Wheel, notches}); }

void Input::BeginFrame() {
  // held_ is left alone, as it lasts across frames.
  down_ = up_ = back_ = false;
  scroll_ = {};
  if (pendingUp_) {  // a tap shorter than a frame: the release shows in the next frame
    pendingUp_ = false;
    up_ = true;
    held_ = false;
  }
  for (const auto& e : queue_) {
    switch (e.kind) {
      case Kind::Down:
        position_ = e.pos;
        down_ = held_ = true;
        break;
      case Kind::Move:
        position_ = e.pos;
        break;
      case Kind::Up:
        position_ = e.pos;
        // With down and up in one frame, this frame shows down and held, and the next shows up. A
        // release with nothing held only moves the pointer.
        if (down_) pendingUp_ = true;
        else if (held_) { up_ = true; held_ = false; }
        break;
      case Kind::Back:
        back_ = true;
        break;
      case Kind::Wheel:
        scroll_ = {scroll_.x + e.pos.x, scroll_.y + e.pos.y};
        break;
    }
  }
  queue_.clear();
  if (!engine_) return;
  // A tap clicks a button when it is released over the button it began on.
  if (down_) pressed_ = dynamic_cast<Button*>(ElementAt(position_));
  if (up_) {
    Button* b = pressed_.get();
    // Cleared before Click, so one press gives at most one click.
    pressed_.reset();
    // The button must be the topmost element at release too; anything covering it cancels the
    // click.
    if (b && b == dynamic_cast<Button*>(ElementAt(position_)) && b->interactable) b->Click();
  }
}

UiElement* Input::ElementAt(Vector2 point) const {
  if (!engine_) return nullptr;
  const Vector2 screen = engine_->screenSize();
  UiElement* best = nullptr;
  int bestOrder = 0;
  for (auto& o : engine_->objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    for (auto& c : o->components()) {
      auto* e = dynamic_cast<UiElement*>(c.get());
      if (!e || !e->raycastTarget || !e->isActiveAndEnabled()) continue;
      Canvas* canvas = e->canvas();
      if (!canvas || !canvas->receivesInput || !canvas->isActiveAndEnabled()) continue;
      // Tested last, after the cheaper checks on flags and canvas.
      if (!e->ScreenRect(screen).Contains(point)) continue;
      // Later objects draw over earlier ones on the same canvas order.
      if (!best || canvas->sortingOrder >= bestOrder) {
        // Equal orders replace the earlier hit: with orders 1, 1, 0 the second element wins.
        best = e;
        bestOrder = canvas->sortingOrder;
      }
    }
  }
  return best;
}

bool Input::IsPointerOverUI() const { return ElementAt(position_) != nullptr; }

}  // namespace engine
