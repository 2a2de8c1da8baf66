// Counting what the player clears toward the goal: a piece of a goal colour,
// an ingredient brought down, a block layer broken. Each counted thing sends
// a small copy of itself flying into the goal panel; the goal is counted when
// the copy sets off, and its landing asks for the win or loss decision.
#include "board/square.h"
#include "pieces/item.h"
#include "platform/animation_clip.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "rules/level_rules.h"
#include "rules/ui_space.h"

namespace {

// Copies fly in front of the board.
constexpr int kUiSortingLayer = 5;

std::string PictureOf(const engine::GameObject* o) {
  const auto* r = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
  return r ? r->sprite : std::string{};
}

/// The picture a counted piece sends: an ingredient its first child's picture
/// (its own when it has no child with one), a plain piece its colour's picture.
std::string CopyPicture(Item& piece) {
  if (piece.currentType != ItemsTypes::NONE) {
    auto& t = piece.transform();
    if (t.childCount() > 0)
      if (std::string p = PictureOf(t.GetChild(0)); !p.empty()) return p;
    return PictureOf(piece.gameObject());
  }
  const int c = piece.COLOR;
  if (c >= 0 && static_cast<size_t>(c) < piece.items.size()) return piece.items[static_cast<size_t>(c)];
  return PictureOf(piece.gameObject());
}

bool IsBlockPicture(const engine::GameObject& o) {
  return o.parent() && o.parent()->GetComponent<Square>() && !o.GetComponent<Item>() &&
         o.GetComponent<engine::SpriteRenderer>();
}

}  // namespace

void LevelRules::CheckCollectedTarget(engine::GameObject* obj) {
  if (!obj) return;
  auto& e = Eng();
  auto sendCopy = [&](engine::Vector3 at, const std::string& picture, int slot) {
    engine::GameObject* copy = e.resources.Instantiate(e, ingrePrefab);
    if (copy) {
      copy->transform().SetParent(nullptr);
      copy->transform().SetPosition(at);
      if (auto* r = copy->GetComponent<engine::SpriteRenderer>()) {
        r->sprite = picture;
        r->sortingLayer = kUiSortingLayer;
        r->sortingOrder = 1;
      }
    }
    // Without a copy template the goal still counts; only the flight is missing.
    Host().StartRoutine(StartAnimateIngredient(copy, slot));
  };

  Item* piece = obj->GetComponent<Item>();
  for (int slot = 0; slot < 2 && piece; ++slot) {
    const size_t s = static_cast<size_t>(slot);
    if (ingrCountTarget[s] <= 0) continue;
    bool counts = false;
    if (piece->currentType != ItemsTypes::NONE) {
      counts = piece->currentType == ItemsTypes::INGREDIENT &&
               piece->COLOR == static_cast<int>(ingrTarget[s]) + kIngredientColorBase;
    } else {
      counts = static_cast<int>(collectItems[s]) == piece->COLOR + 1;
    }
    if (counts) sendCopy(obj->transform().position(), CopyPicture(*piece), slot);
  }

  // A block layer counts for the blocks alone (its breaking lowers that count); its copy
  // takes no colour or ingredient with it.
  if (TargetBlocks > 0 && IsBlockPicture(*obj)) sendCopy(obj->transform().position(), PictureOf(obj), kBlockCopy);
}

engine::Routine LevelRules::StartAnimateIngredient(engine::ObjRef item, int i) {
  const bool block = i == kBlockCopy;
  const size_t slot = i == 1 ? 1 : 0;
  if (!block && ingrCountTarget[slot] > 0) --ingrCountTarget[slot];
  ingredientFly = true;

  // Each copy flies to the count it belongs to.
  engine::GameObject* destination = nullptr;
  if (block) {
    destination = blocksObject.get();
  } else if (ingrObject) {
    destination = ingrObject->transform().Find(slot == 0 ? "Circle1/Ingr1" : "Circle2/Ingr2");
  }
  auto& e = Eng();
  const engine::Vector3 start = item ? item->transform().position() : engine::Vector3{};
  const engine::Vector3 end = destination ? WorldPositionOf(*destination) : start;
  const engine::AnimationCurve x{{{0, start.x}, {0.4f, end.x}}};
  const engine::AnimationCurve y{{{0, start.y}, {0.2f, start.y + e.random.Range(-2.0f, 0.5f)}, {0.5f, end.y}}};
  const float speed = e.random.Range(0.25f, 0.5f);
  const double startTime = e.time.time();

  float t = 0;
  do {
    t = static_cast<float>((e.time.time() - startTime) * speed);
    if (item) {
      item->transform().SetPosition({x.Evaluate(t), y.Evaluate(t), 0});
      item->transform().localScale = {1 - t, 1 - t, 1 - t};
    }
    co_await engine::FixedStep();
  } while (t < 0.5f);

  if (targetBlock) targetBlock->Play(targetBlockClip);
  if (item) e.Destroy(item.get());
  const GameState state = Rules().gameStatus();
  if ((state == GameState::Playing || state == GameState::WaitForFailed) && !IsIngredientFalling())
    CheckWinLose();
  ingredientFly = false;
}
