// The hint search sequence and the hint display.
#include "rules/ai.h"

#include "board/square.h"
#include "game/level_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"

AI* AI::THIS = nullptr;

namespace {

bool InputBlocked() { return LevelManager::THIS && LevelManager::THIS->DragBlocked(); }

// Holds one place in corCount while a display runs, and gives it back however the display
// ends, also when it is stopped between two waits.
class DisplaySlot {
 public:
  explicit DisplaySlot(AI* ai) : ai_(ai) { ++ai->corCount; }
  ~DisplaySlot() {
    if (AI* ai = ai_.get()) --ai->corCount;
  }
  DisplaySlot(const DisplaySlot&) = delete;
  DisplaySlot& operator=(const DisplaySlot&) = delete;

 private:
  engine::Ref<AI> ai_;
};

}  // namespace

void AI::StartOnController(engine::Routine routine) {
  LevelManager* lm = LevelManager::THIS;
  engine::Component* host = lm && lm->gameObject() == gameObject() ? static_cast<engine::Component*>(lm) : this;
  host->StartRoutine(std::move(routine));
}

engine::Routine AI::CheckPossibleCombines() {
  co_await engine::Wait(1.0);
  allowShowTip = true;
  gotTip = false;

  while (!LevelManager::THIS || LevelManager::THIS->gameStatus() != GameState::Playing) co_await engine::NextFrame();
  LevelManager* lm = LevelManager::THIS;

  if (!lm->DragBlocked() && lm->gameStatus() == GameState::Playing) {
    // The scan takes the board's size when it runs, not before the wait: a search that
    // waited through a level change must cover the board that is being played.
    if (FindPossibleMove()) {
      showTip(nextMoveItems);
      co_return;  // the display starts the next search
    }
    if (!lm->DragBlocked() && !gotTip) lm->NoMatches();
  }

  co_await engine::EndOfFrame();
  if (!InputBlocked()) StartOnController(CheckPossibleCombines());
}

Square* AI::GetSquare(int row, int col) const {
  LevelManager* lm = LevelManager::THIS;
  return lm ? lm->GetSquare(col, row, false) : nullptr;
}

void AI::CheckSquare(Square* square, int color, bool moveThis) {
  if (!square || !square->item || square->item->COLOR != color) return;
  if (moveThis && square->type == SquareTypes::WIREBLOCK) return;
  nextMoveItems.emplace_back(square->item.get());
}

void AI::showTip(ItemRefs items) { StartOnController(showTipCor(std::move(items))); }

engine::Routine AI::showTipCor(ItemRefs items) {
  gotTip = true;
  DisplaySlot slot(this);
  if (corCount > 1) co_return;  // another display is already running
  if (InputBlocked() && !allowShowTip) co_return;
  LevelManager* lm = LevelManager::THIS;
  tipID = lm ? lm->moveID : 0;
  co_await engine::Wait(1.0);

  lm = LevelManager::THIS;
  if (InputBlocked() && !allowShowTip && lm && lm->moveID != tipID) co_return;  // a move was made meanwhile
  for (const auto& piece : items)
    if (!piece) co_return;  // gone meanwhile: the hint is dropped
  for (const auto& piece : items)
    if (piece->anim) piece->anim->SetTrigger("tip");
  co_await engine::Wait(0);

  StartOnController(CheckPossibleCombines());
}  // the slot is given back after the next search has started
