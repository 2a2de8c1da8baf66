// The goal panel above the board: which group shows (blocks, pieces or
// ingredients to collect, or the score), which icons, and the merge of two
// slots that ask for the same thing.
#include <vector>

#include "platform/ui.h"
#include "rules/goal_slots.h"
#include "rules/level_rules.h"

namespace {

void SetShown(const engine::ObjRef& o, bool shown) {
  if (o) o->SetActive(shown);
}

engine::GameObject* Icon(const engine::ObjRef& group, int slot) {
  if (!group) return nullptr;
  return group->transform().Find(slot == 0 ? "Circle1/Ingr1" : "Circle2/Ingr2");
}

void SetIconShown(const engine::ObjRef& group, int slot, bool shown) {
  if (engine::GameObject* icon = Icon(group, slot)) icon->SetActive(shown);
}

/// The shown icons of the panel in one centred row, a fixed step apart, so two goals
/// (blocks and pieces, or two kinds of piece) stand side by side and a single one is centred.
void ArrangeRow(engine::GameObject* panel) {
  constexpr float kStep = 116;  // canvas units between the centres of two icons
  if (!panel) return;
  std::vector<engine::GameObject*> slots;
  for (engine::GameObject* group : panel->children()) {
    if (!group->activeSelf()) continue;
    if (group->name != "Ingredients") {
      slots.push_back(group);
      continue;
    }
    group->transform().localPosition = {};
    for (engine::GameObject* circle : group->children()) {
      engine::GameObject* icon = circle->children().empty() ? nullptr : circle->children().front();
      const bool shown = icon && icon->activeSelf();
      if (circle->activeSelf() != shown) circle->SetActive(shown);
      if (shown) slots.push_back(circle);
    }
  }
  const float first = -kStep * static_cast<float>(slots.size() - 1) / 2;
  for (size_t k = 0; k < slots.size(); ++k) {
    engine::Vector3& at = slots[k]->transform().localPosition;
    at = {first + kStep * static_cast<float>(k), at.y, at.z};
  }
}

}  // namespace

void LevelRules::InitTargets() {
  ++decisionRound;  // a decision left over from the last level never acts on this one
  SetShown(blocksObject, false);
  SetShown(ingrObject, false);
  SetShown(scoreTargetObject, false);
  SetIconShown(ingrObject, 0, true);
  SetIconShown(ingrObject, 1, true);

  if (ingrCountTarget[0] == 0 && ingrCountTarget[1] == 0) {
    SetShown(ingrObject, false);
  } else if (ingrCountTarget[0] > 0 || ingrCountTarget[1] > 0) {
    SetShown(blocksObject, false);
    SetShown(ingrObject, true);
    if (target == Target::COLLECT) {
      MergeSameSlots(ingrCountTarget, collectItems);
      for (int slot = 0; slot < 2; ++slot)
        SetGoalPicture(Icon(ingrObject, slot), ingrediendSprites, static_cast<int>(collectItems[static_cast<size_t>(slot)]) + 2);
    } else if (target == Target::INGREDIENT) {
      MergeSameSlots(ingrCountTarget, ingrTarget);
      for (int slot = 0; slot < 2; ++slot)
        SetGoalPicture(Icon(ingrObject, slot), ingrediendSprites, static_cast<int>(ingrTarget[static_cast<size_t>(slot)]));
    }
    if (ingrCountTarget[0] == 0 && ingrCountTarget[1] > 0) {
      SetIconShown(ingrObject, 0, false);
    } else if (ingrCountTarget[0] > 0 && ingrCountTarget[1] == 0) {
      SetIconShown(ingrObject, 1, false);
    }
  }

  // A score level's block layers are only in the way: its goal is the score.
  if (TargetBlocks > 0 && target != Target::SCORE) {
    SetShown(blocksObject, true);
  } else if (ingrCountTarget[0] == 0 && ingrCountTarget[1] == 0) {
    SetShown(ingrObject, false);
    SetShown(blocksObject, false);
    SetShown(scoreTargetObject, true);
  }
  ArrangeRow(ingrObject ? ingrObject->parent() : blocksObject ? blocksObject->parent() : nullptr);
}
