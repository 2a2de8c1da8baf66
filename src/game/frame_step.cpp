// The controller's per-frame input while playing: a press starts a drag of
// the piece under it (or hands the tap to an armed booster); a release ends it.
// While a window is shown over the board, a press reaches no piece.
#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"
#include "platform/camera.h"
#include "platform/collider2d.h"
#include "platform/engine.h"
#include "rules/boost_icon.h"

// Converts the pointer's screen position to world space and looks for a collider there. Null means
// no camera, no collider, or a collider whose object carries no Item.
Item* LevelManager::PieceUnderPointer() const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return nullptr;
  const engine::Vector2 screen = gameObject()->engine().input.mousePosition();
  const engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  engine::Collider2D* hit = engine::Collider2D::OverlapPointAll(world.xy());
  return hit ? hit->gameObject()->GetComponent<Item>() : nullptr;
}

void LevelManager::Update() {
  if (GameStatus != GameState::Playing) return;
  const auto& input = gameObject()->engine().input;
  // A window over the board (a shop opened from play) takes every press meant for it.
  if (input.GetMouseButtonDown() && !WindowOverBoard()) FrameStepPointerDown();
  else if (input.GetMouseButtonUp()) FrameStepPointerUp();
}

void LevelManager::FrameStepPointerDown() {
  OnStartPlay.Raise();
  Item* item = PieceUnderPointer();
  if (!item) return;
  if (dragBlocked || GameStatus != GameState::Playing) return;

  const BoostType boost = ActivatedBoostType();
  const ItemsTypes kind = item->currentType;
  const bool bombTarget = boost == BoostType::Bomb && kind != ItemsTypes::BOMB && kind != ItemsTypes::INGREDIENT;
  const bool pieceTarget = (boost == BoostType::Random_color || boost == BoostType::Lolli_Pop) && kind != ItemsTypes::BOMB;
  if (bombTarget || pieceTarget) {
    StartTargetedBoost(item->square.get());
    return;
  }
  if (item->Held()) return;

  engine::Camera* cam = engine::Camera::main();
  const engine::Vector2 screen = gameObject()->engine().input.mousePosition();
  item->dragThis = true;
  item->mousePos = cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vector3{};
  item->deltaPos = engine::Vector3::zero();
}

void LevelManager::FrameStepPointerUp() {
  if (Item* item = PieceUnderPointer()) {
    item->dragThis = false;
    item->switchDirection = engine::Vector3::zero();
  }
}
