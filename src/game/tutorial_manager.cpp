/*
 * Shows the overlay for the first level's hint and moves the hand across it. A loaded level leads
 * through CheckNewTarget to WaitForCombine, which fills items and shows the tutorial; the
 * start-play event ends it. The items list is shared: the same pieces that were lifted must still
 * be in it when their order is put back. The hand runs on its own, reading the hint from AI at the
 * start of a sweep.
 */
#include "game/tutorial_manager.h"

#include <algorithm>

#include "board/square.h"
#include "game/level_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "rules/ai.h"

namespace {

bool OnFirstLevel() { return LevelManager::THIS && LevelManager::THIS->currentLevel == 1; }

}  // namespace

void TutorialManager::OnEnable() {
  // The callbacks capture this, so the tokens are kept for OnDisable to remove them.
  loadedToken_ = LevelManager::OnLevelLoaded.Add([this] { CheckNewTarget(); });
  pressToken_ = LevelManager::OnStartPlay.Add([this] { DisableTutorial(); });
}

void TutorialManager::OnDisable() {
  LevelManager::OnLevelLoaded.Remove(loadedToken_);
  LevelManager::OnStartPlay.Remove(pressToken_);
}

void TutorialManager::CheckNewTarget() {
  if (OnFirstLevel() && !showed) StartRoutine(WaitForCombine());
}

engine::Routine TutorialManager::WaitForCombine() {
  // The first search of the hint has begun once it has let hints show or found a move.
  co_await engine::Until([] { return AI::THIS && (AI::THIS->allowShowTip || !AI::THIS->GetCombine().empty()); });
  co_await engine::Wait(2.0);
  // Read after the pause, so the pieces are those of the move as it stands now. If there is none,
  // the wait ends until another level load starts a new one.
  items = AI::THIS ? AI::THIS->GetCombine() : ItemRefs{};
  if (items.empty()) co_return;
  // Checked again because a press or a change of level may have come during the wait.
  if (OnFirstLevel() && !showed) ShowStarsTutorial();
}

void TutorialManager::ShowStarsTutorial() {
  if (tutorial) tutorial->SetActive(true);
  ChangeLayerNum(kLiftedOrder);
}

void TutorialManager::ChangeLayerNum(int num) {
  for (const auto& piece : items) {
    if (!piece) continue;
    // With 4 the cell is drawn at 4 and its piece at 6; with 0 they return to 0 and 2.
    if (Square* cell = piece->square.get())
      if (auto* picture = cell->gameObject()->GetComponent<engine::SpriteRenderer>()) picture->sortingOrder = num;
    if (piece->sprRenderer) piece->sprRenderer->sortingOrder = num + 2;
  }
}

void TutorialManager::DisableTutorial() {
  // A press during the wait also counts: items is still empty, so no order changes, but showed is
  // set and the tutorial will not appear.
  if (showed || !OnFirstLevel()) return;
  ChangeLayerNum(0);
  if (tutorial) tutorial->SetActive(false);
  showed = true;
  gameObject()->SetActive(false);
}

void HandTutorial::PrepareAnimateHand() { StartRoutine(Sweep()); }

engine::Routine HandTutorial::Sweep() {
  AI* ai = AI::THIS;
  Item* target = ai ? ai->tipItem.get() : nullptr;
  if (!target) {
    // No piece to point at: wait for the next hint.
    co_await engine::FixedStep();
    // The fixed step before this restart keeps a missing piece from starting sweeps endlessly
    // without time passing.
    PrepareAnimateHand();
    co_return;
  }
  const engine::Vector3 at = target->transform().position();
  transform().SetPosition(at);
  const engine::Vector2 start = (at + kOffset).xy();
  const engine::Vector2 end = (at + ai->vDirection + kOffset).xy();
  const float distance = (end - start).magnitude();
  auto& time = gameObject()->engine().time;
  const double startTime = time.time();
  float fraction = 0;
  do {
    const float covered = static_cast<float>(time.time() - startTime) * kSpeed;
    // At speed 1 over a distance of 1, a quarter of a second gives 0.25. A zero distance counts as
    // finished, which avoids dividing by zero.
    fraction = distance > 0 ? covered / distance : 1;
    const engine::Vector2 p = start + (end - start) * std::min(fraction, 1.0f);
    transform().SetPosition({p.x, p.y, 0});
    co_await engine::FixedStep();
  } while (fraction < 1);
  co_await engine::FixedStep();
  PrepareAnimateHand();
}
