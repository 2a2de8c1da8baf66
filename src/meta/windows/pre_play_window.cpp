// "PrePlay", the banner shown while a level is prepared: the level's number
// and goal for a moment; its end builds the board.
#include "meta/windows/pre_play_goals.h"

#include <string>

#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/level_goal_text.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "rules/goal_slots.h"
#include "rules/level_rules.h"

using namespace window_kit;

namespace {

// An empty reference is ignored, and SetActive is called only when the state really changes.
void SetShown(const engine::ObjRef& o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// Only x changes; y and z are kept, so the height an icon was built at survives each new layout.
void SetX(engine::GameObject* o, float x) {
  if (!o) return;
  engine::Vector3& at = o->transform().localPosition;
  at = {x, at.y, at.z};
}

void SetCount(engine::GameObject* owner, int count) {
  engine::GameObject* o = owner ? owner->transform().Find("Count") : nullptr;
  if (auto* label = o ? o->GetComponent<engine::TextLabel>() : nullptr) label->text = std::to_string(count);
}

}  // namespace

engine::GameObject* PrePlay::Icon(int n) const {
  return ingrObject ? ingrObject->transform().Find("Ingr" + std::to_string(n)) : nullptr;
}

void PrePlay::OnEnable() { InitTargets(); }

// Works in three passes: all is hidden and put back in its starting place, the groups the goal
// needs are shown and filled, then the visible ones are centred. The last pass asks the objects
// themselves what is active, so it has to come after every change to what is shown.
void PrePlay::InitTargets() {
  SetShown(blocksObject, false);
  SetShown(ingrObject, false);
  SetShown(scoreTargetObject, false);
  engine::GameObject* ingr1 = Icon(1);
  engine::GameObject* ingr2 = Icon(2);
  // An earlier opening may have switched off one icon and moved the other to the middle. Without
  // this reset, a goal of two pieces following a goal of one would show a single icon.
  for (engine::GameObject* icon : {ingr1, ingr2})
    if (icon) icon->SetActive(true);
  SetX(ingr1, kIngr1X);
  SetX(ingr2, kIngr2X);
  SetX(ingrObject.get(), 0);
  SetX(blocksObject.get(), 0);

  LevelFlow* flow = LevelFlow::Current();
  if (!flow) return;
  LevelRules& goals = flow->Goals();
  // A reference to the level's own counts, not a copy: the centring tests and the labels further
  // down read it again after the merge.
  auto& counts = goals.ingrCountTarget;

  if (counts[0] == 0 && counts[1] == 0) {
    SetShown(ingrObject, false);
  } else if (counts[0] > 0 || counts[1] > 0) {
    SetShown(blocksObject, false);
    SetShown(ingrObject, true);
    if (goals.target == Target::COLLECT) {
      MergeSameSlots(counts, goals.collectItems);
      // The picture index of a piece is its value plus two, while an ingredient's value is used as
      // it is: value 1 takes picture 3 here and picture 1 in the ingredient branch.
      SetGoalPicture(ingr1, goals.ingrediendSprites, static_cast<int>(goals.collectItems[0]) + 2);
      SetGoalPicture(ingr2, goals.ingrediendSprites, static_cast<int>(goals.collectItems[1]) + 2);
    } else if (goals.target == Target::INGREDIENT) {
      MergeSameSlots(counts, goals.ingrTarget);
      SetGoalPicture(ingr1, goals.ingrediendSprites, static_cast<int>(goals.ingrTarget[0]));
      SetGoalPicture(ingr2, goals.ingrediendSprites, static_cast<int>(goals.ingrTarget[1]));
    }
    // A single remaining icon is centred.
    if (counts[0] == 0 && counts[1] >= 1) {
      // Counts of 0 and 3 come here: the first icon goes off and the second moves to the middle of
      // the group.
      if (ingr1) ingr1->SetActive(false);
      SetX(ingr2, 0);
    } else if (counts[0] > 0 && counts[1] == 0) {
      if (ingr2) ingr2->SetActive(false);
      SetX(ingr1, 0);
    }
  }

  // A score level's block layers are only in the way: its goal is the score.
  if (goals.TargetBlocks > 0 && goals.target != Target::SCORE) {
    // The pieces group is not hidden here, so a level with both goals shows both, laid out as one
    // row at the end.
    SetShown(blocksObject, true);
  } else if (counts[0] == 0 && counts[1] == 0) {
    SetShown(ingrObject, false);
    SetShown(blocksObject, false);
    SetShown(scoreTargetObject, true);
  }

  SetCount(ingr1, counts[0]);
  SetCount(ingr2, counts[1]);
  SetCount(blocksObject.get(), goals.TargetBlocks);
  SetCount(scoreTargetObject.get(), goals.targetScore);

  // The shown icons in one row centred on the banner: two pieces a step apart (their group
  // moved so the pair is centred), and blocks beside pieces to collect first in the row.
  const bool twoIcons = ingr1 && ingr2 && ingr1->activeSelf() && ingr2->activeSelf();
  const bool withBlocks = blocksObject && blocksObject->activeSelf();
  if (ingrObject && ingrObject->activeSelf()) {
    if (withBlocks) {
      // kGoalStep is 50.1 + 74.37 = 124.47. With two pieces the blocks go to -124.47 and the group
      // moves by 74.37, which puts its icons at 0 and 124.47. With one piece, already at 0 in its
      // group, blocks and piece stand at -62.235 and 62.235.
      SetX(blocksObject.get(), twoIcons ? -kGoalStep : -kGoalStep / 2);
      SetX(ingrObject.get(), twoIcons ? -kIngr1X : kGoalStep / 2);
    } else if (twoIcons) {
      // The icons' midpoint is -12.135, so the group moves by 12.135 and they end at -62.235 and
      // 62.235.
      SetX(ingrObject.get(), -(kIngr1X + kIngr2X) / 2);
    }
  }
}

PrePlay* BuildGoalIcons(engine::Engine& e, engine::GameObject* window, engine::Vector2 at) {
  // The goal: pieces or ingredients to collect (two icons), blocks to clear, or a score.
  auto* targets = e.CreateObject("Targets", window);
  targets->transform().localPosition = {at.x, at.y, 0};
  // The count is a child of its icon, so it moves and hides with it, and SetCount finds it there
  // by the name "Count".
  auto goalIcon = [&e](engine::GameObject* parent, const std::string& name, const char* sprite, float x) {
    auto* icon = window_kit::Icon(e, parent, name, sprite, {x, 12}, {PrePlay::kIconSize, PrePlay::kIconSize});
    Label(e, icon->gameObject(), "Count", "", {0, -62}, 32, {110, 40});
  };
  auto* ingr = e.CreateObject("Ingr", targets, false);
  goalIcon(ingr, "Ingr1", "item_0", PrePlay::kIngr1X);
  goalIcon(ingr, "Ingr2", "item_1", PrePlay::kIngr2X);
  auto* blocks = e.CreateObject("Blocks", targets, false);
  window_kit::Icon(e, blocks, "Block", "block", {0, 12}, {PrePlay::kIconSize, PrePlay::kIconSize});
  Label(e, blocks, "Count", "", {0, -50}, 32, {110, 40});
  auto* score = e.CreateObject("ScoreTarget", targets, false);
  window_kit::Icon(e, score, "Star", "ui_star_full", {-80, 0}, {70, 70});
  Label(e, score, "Count", "", {40, 0}, 44, {200, 60});

  auto* prePlay = window->AddComponent<PrePlay>();
  prePlay->ingrObject = ingr;
  prePlay->blocksObject = blocks;
  prePlay->scoreTargetObject = score;
  return prePlay;
}

engine::GameObject* BuildPrePlay(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  auto* window = Window(e, canvas, "PrePlay", "Level", 440);
  window->GetComponent<AnimationManager>()->showLength = 1.8f;
  Label(e, window, "Goal", "Goal", {0, 112}, 34, {420, 50});
  BuildGoalIcons(e, window, {0, 25});

  // Under the icons, what to do with them (the icons give the numbers).
  auto* goal = Label(e, window, "TargetDescription1", "", {0, -110}, 34, {440, 90});
  auto* text = window->AddComponent<LevelGoalText>();
  // The result of Find is used untested: Window must have made a child "Title" that carries a
  // TextLabel.
  text->levelLabel = window->transform().Find("Title")->GetComponent<engine::TextLabel>();
  text->goalLabel = goal;
  text->besideIcons = true;
  profile.preplay = window;
  return window;
}
