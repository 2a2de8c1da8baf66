// The hint search sequence and the hint display.
#include "rules/ai.h"

#include "board/square.h"
#include "platform/engine.h"
#include "platform/game_object.h"

AI* AI::THIS = nullptr;

namespace {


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

LevelRules* AI::Level() const {
  if (LevelRules* level = level_.get()) return level;
  if (LevelRules* level = gameObject()->GetComponent<LevelRules>()) level_ = LevelLink(*level);
  return level_.get();
}

bool AI::InputBlocked() const {
  LevelRules* level = Level();
  return level && level->Rules().DragBlocked();
}

void AI::StartOnController(engine::Routine routine) {
  LevelRules* level = Level();
  engine::Component& host = level ? level->Rules().RoutineHost() : *this;
  host.StartRoutine(std::move(routine));
}

engine::Routine AI::CheckPossibleCombines() {
  co_await engine::Wait(1.0);
  allowShowTip = true;
  gotTip = false;

  while (!Level() || Level()->Rules().gameStatus() != GameState::Playing) co_await engine::NextFrame();
  LevelRules* level = Level();

  if (!level->Rules().DragBlocked() && level->Rules().gameStatus() == GameState::Playing) {
    // The scan takes the board's size when it runs, not before the wait: a search that
    // waited through a level change must cover the board that is being played.
    if (FindPossibleMove()) {
      showTip(nextMoveItems);
      co_return;  // the display starts the next search
    }
    if (!level->Rules().DragBlocked() && !gotTip) level->NoMatches();
  }

  co_await engine::EndOfFrame();
  if (!InputBlocked()) StartOnController(CheckPossibleCombines());
}

Square* AI::GetSquare(int row, int col) const {
  LevelRules* level = Level();
  return level ? level->GetSquare(col, row, false) : nullptr;
}

void AI::CheckSquare(Square* square, int color, bool moveThis) {
  if (!square || !square->item || square->item->COLOR != color) return;
  if (moveThis && !square->CanGoOut()) return;
  nextMoveItems.emplace_back(square->item.get());
}

void AI::showTip(ItemRefs items) { StartOnController(showTipCor(std::move(items))); }

engine::Routine AI::showTipCor(ItemRefs items) {
  gotTip = true;
  DisplaySlot slot(this);
  if (corCount > 1) co_return;  // another display is already running
  if (InputBlocked() && !allowShowTip) co_return;
  LevelRules* level = Level();
  tipID = level ? level->moveID : 0;
  co_await engine::Wait(1.0);

  level = Level();
  if (InputBlocked() && !allowShowTip && level && level->moveID != tipID) co_return;  // a move was made meanwhile
  for (const auto& piece : items)
    if (!piece) co_return;  // gone meanwhile: the hint is dropped
  for (const auto& piece : items)
    if (piece->anim) piece->anim->SetTrigger("tip");
  co_await engine::Wait(0);

  StartOnController(CheckPossibleCombines());
}  // the slot is given back after the next search has started
