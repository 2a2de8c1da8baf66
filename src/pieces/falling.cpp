// A piece's fall toward its cell: accelerating, with a landing bounce.
#include "board/square.h"
#include "pieces/item.h"
#include "platform/engine.h"

// Does nothing during a fall, so a second routine never moves the same piece.
void Item::StartFalling() {
  if (falling || !square || !isActiveAndEnabled()) return;
  StartRoutine(FallingCor(square, true));
}

// Skips the falling check on purpose: Start sets falling before GenColor calls this, so
// StartFalling would return at once.
void Item::BeginFall() {
  if (square && isActiveAndEnabled()) StartRoutine(FallingCor(square, true));
}

engine::Routine Item::FallingCor(engine::Ref<Square> target, bool animate) {
  falling = true;
  auto& e = gameObject()->engine();
  const double startTime = e.time.time();
  const engine::Vector3 startPos = transform().position();
  float speed = 10;
  const engine::Vector3 targetPos = target ? target->transform().position() : startPos;
  const float distance = (targetPos - startPos).magnitude();
  // A piece within half a unit of its cell is not moved, only its flags are cleared.
  if (distance > 0.5f && target) {
    const engine::Vector3 end = targetPos + engine::Vector3{0, 0, -0.2f};
    bool reached = false;
    while (true) {
      if (!target) break;  // the cell went away with the board
      // Height decides arrival, so a target level with or above the piece is snapped to on the
      // first pass.
      if (transform().position().y <= targetPos.y || reached) {
        transform().SetPosition(end);
        break;
      }
      speed += 0.2f;
      // The grown speed applies to the whole elapsed time, which gives the acceleration. At speed
      // 11 after 0.1 s, a two-unit fall is 0.1 * 11 / 2 = 55% done.
      float frac = static_cast<float>(e.time.time() - startTime) * speed / distance;
      if (frac >= 1) {
        frac = 1;
        // Ends the loop on the next pass even if rounding leaves the height just above the target.
        reached = true;
      }
      transform().SetPosition(startPos + (end - startPos) * frac);
      co_await engine::FixedStep();
    }
    if (animate && anim) anim->SetTrigger("stop");
  }
  falling = false;
  justCreatedItem = false;
}
