// A new piece in a cell.
#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"
#include "platform/engine.h"

Item* Square::GenItem(bool falling) {
  if (IsNone()) return nullptr;
  LevelManager* lm = LevelManager::THIS;
  auto& e = gameObject()->engine();
  engine::GameObject* o = e.resources.Instantiate(e, lm ? lm->itemPrefab : std::string("Prefabs/Item"));
  if (!o) return nullptr;
  Item* piece = o->GetComponent<Item>();
  if (!piece) {
    e.Destroy(o);
    return nullptr;
  }
  o->transform().localScale = {0.6f, 0.6f, 0};
  o->SetActive(true);
  piece->square = this;
  item = piece;
  o->transform().SetParent(gameObject()->parent());
  engine::Vector3 at = transform().position() + engine::Vector3{0, 0, -0.2f};
  if (falling) {
    at.y += 3;
    piece->justCreatedItem = true;
  }
  o->transform().SetPosition(at);
  return piece;
}
