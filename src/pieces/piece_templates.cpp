/*
 * Builds the objects behind two prefab names in code and registers their builders with the
 * engine's resources, where GenItem's Instantiate call finds the piece by name.
 * RegisterPieceTemplates must therefore run before the first piece is generated.
 */
#include "pieces/piece_templates.h"

#include <string>

#include "board/types.h"
#include "pieces/item.h"
#include "pieces/piece_animations.h"
#include "platform/collider2d.h"
#include "platform/engine.h"

namespace {

engine::GameObject* MakePiece(engine::Engine& e) {
  // Created inactive, since it has no cell or position yet.
  auto* o = e.CreateObject("Item", nullptr, false);  // GenItem shows it once it is placed
  auto* renderer = o->AddComponent<engine::SpriteRenderer>("item_0", 2);
  (void)renderer;
  auto* collider = o->AddComponent<engine::Collider2D>();
  collider->shape = engine::Collider2D::Shape::Circle;
  collider->radius = 0.95f;
  SetUpPieceAnimator(*o->AddComponent<engine::Animator>());
  auto* item = o->AddComponent<Item>();
  // Pictures are appended in colour order, so a colour code doubles as the index: colour 2 finds
  // item_2, striped_h_2, striped_v_2 and package_2.
  for (int c = 0; c < kPieceColours; ++c) {
    const std::string n = std::to_string(c);
    item->items.push_back("item_" + n);
    item->stripedItems.push_back({"striped_h_" + n, "striped_v_" + n});
    item->packageItems.push_back("package_" + n);
  }
  item->bombItems = {"bomb"};
  item->ingredientItems = {"ingredient_1", "ingredient_2"};
  return o;
}

engine::GameObject* MakeTimeBonus(engine::Engine& e) {
  auto* o = e.CreateObject("5sec");
  o->AddComponent<engine::SpriteRenderer>("5sec", 3);
  return o;
}
}  // namespace

void RegisterPieceTemplates(engine::Engine& e) {
  e.resources.RegisterTemplate("Prefabs/Item", MakePiece);
  e.resources.RegisterTemplate("Prefabs/5sec", MakeTimeBonus);
}
