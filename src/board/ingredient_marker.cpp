// The arrows under the bottom row of an ingredient level, where ingredients
// leave the board.
#include "board/square.h"
#include "board/board.h"
#include "platform/engine.h"

namespace {

constexpr const char* kArrowTemplate = "Prefabs/arrow_ingredients";
constexpr float kArrowDrop = -0.7f;  // just below the cell

bool IsIngredientKind(Ingredients i) { return i == Ingredients::Ingredient1 || i == Ingredients::Ingredient2; }

}  // namespace

void Square::Start() {
  const Board* level = board;
  if (!level || level->target != Target::INGREDIENT) return;
  if (!IsIngredientKind(level->ingrTarget[0]) && !IsIngredientKind(level->ingrTarget[1])) return;
  if (row != level->maxRows - 1) return;
  auto& e = gameObject()->engine();
  engine::GameObject* arrow = e.resources.Instantiate(e, kArrowTemplate);
  if (!arrow) return;  // the missing template is logged
  arrow->transform().SetParent(gameObject());
  arrow->transform().localPosition = {0, kArrowDrop, 0};
}
