// The resolution sequence: clear every group, let pieces fall and slide,
// drop new ones in, and repeat until the board is still; then let a thriving
// block spread, ask for the win or loss decision and free the board.
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "board/cell_kinds.h"
#include "board/square.h"
#include "pieces/field_checks.h"
#include "pieces/item.h"
#include "pieces/piece_field.h"
#include "platform/component.h"
#include "platform/engine.h"

void PieceField::FindMatches() { Play().RoutineHost().StartRoutine(FallingDown()); }

engine::Routine PieceField::FindMatchDelay() {
  co_await engine::Wait(0.2);
  FindMatches();
}

namespace {

// Whether one of the live pieces (as LivePieces lists them) answers `pred`; asked every frame
// while the board settles, so without copying the list.
template <typename Pred>
bool AnyPiece(Pred&& pred) {
  return engine::Engine::Exists() && engine::Engine::Get().AnyLive<Item>(std::forward<Pred>(pred));
}

}  // namespace

bool PieceField::IsAllItemsFallDown() const {
  if (Play().gameStatus() == GameState::PreWinAnimations) return true;
  return !AnyPiece([](const Item* i) { return i->falling; });
}

bool PieceField::IsAllDestoyFinished() const {
  return !AnyPiece([](const Item* i) { return i->destroying && !i->animationFinished; });
}

bool PieceField::IsIngredientFalling() const {
  if (Play().gameStatus() == GameState::PreWinAnimations) return true;
  return AnyPiece([](const Item* i) { return i->falling && i->currentType == ItemsTypes::INGREDIENT; });
}

void PieceField::CheckIngredient() {
  for (Square* s : GetBottomRow())
    if (Item* i = s->item.get(); i && i->currentType == ItemsTypes::INGREDIENT) destroyAnyway.push_back(i);
}

void PieceField::CheckItemsPositions() {
  for (Item* i : GetItems())
    if (i && i->square) i->transform().SetPosition(i->square->transform().position() + engine::Vector3{0, 0, -0.2f});
}

void PieceField::SpreadThriving() {
  for (int col = 0; col < maxCols; ++col)
    for (int row = maxRows - 1; row >= 0; --row) {
      Square* s = GetSquare(col, row);
      if (!s || !KindOf(s->type).spreads) continue;
      for (Square* n : s->GetAllNeghbors()) {
        if (n->type != SquareTypes::EMPTY || !n->item || n->item->currentType != ItemsTypes::NONE ||
            n->item->destroying)
          continue;
        CreateObstacles(n->col, n->row, n, s->type);
        return;  // at most one cell spreads per resolution
      }
    }
}

namespace {

/// The number of times one board begins a pass of a resolution before the cascade counts as
/// going round in a circle for good.
constexpr int kBoardReturnsForGood = 3;

/// Waits 0.1 s at a time until `done` holds.
engine::Routine PollEvery100ms(std::function<bool()> done) {
  while (!done()) co_await engine::Wait(0.1);
}

}  // namespace

engine::Routine PieceField::FallingDown() {
  int combo = 0;
  bool nearEmptySquareDetected = false;
  PlayContext& play = Play();
  std::unordered_map<uint64_t, int> boardsSeen;  // how often each board began a pass
  bool endless = false;                          // the cascade goes round in a circle
  // Counted for as long as the sequence lives, also when it is dropped half-way with the board.
  struct Running {
    int& count;
    explicit Running(int& c) : count(c) { ++count; }
    ~Running() { --count; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
  } running(resolutionsRunning);
  play.OnResolutionStarted();
  co_await engine::Wait(0.1);

  while (true) {
    // Clearing pass. A cascade that comes back a third time to a board it had at the start of
    // an earlier pass goes round in a circle for good: pieces are fed into a line that clears
    // and forms again, every colour forced by the pieces around the cell it comes in by (a
    // pocket that thriving blocks wall in, filled by one slide, under a column whose new pieces
    // can only alternate two colours, does it). Once is not enough: a free draw of the refill
    // can still lead the cascade out of its circle. From then on ready lines are recoloured, as
    // the refill recolours its own, instead of cleared, and the board comes to rest.
    if (!endless) endless = ++boardsSeen[FieldHash(*this)] >= kBoardReturnsForGood;
    if (endless) RecolourReadyLines();
    std::vector<std::vector<Item*>> groups = combineManager ? combineManager->GetCombine() : decltype(groups){};
    if (!groups.empty()) ++combo;
    std::vector<ItemRefs> pending;
    for (auto& g : groups) pending.emplace_back(g.begin(), g.end());
    for (auto& group : pending)
      for (auto& piece : group) {
        if (!piece) continue;
        if (piece->currentType != ItemsTypes::NONE) {
          co_await engine::Wait(0.1);
          if (!piece) continue;
        }
        piece->DestroyItem(true, false);
      }
    combinedItems.clear();
    ItemRefs anyway;
    anyway.swap(destroyAnyway);
    for (auto& piece : anyway)
      if (piece) piece->DestroyItem(true, true);
    if (lastDraggedItem) {
      if (lastDraggedItem->nextType != ItemsTypes::NONE) co_await engine::Wait(0.5);
      lastDraggedItem.reset();
    }

    co_await PollEvery100ms([this] { return IsAllDestoyFinished(); });

    // Gravity, logically: 20 sweeps of every column from the bottom up (one step each).
    for (int sweep = 0; sweep < 20; ++sweep)
      for (int col = 0; col < maxCols; ++col)
        for (int row = maxRows - 1; row >= 0; --row)
          if (Square* s = GetSquare(col, row)) FallOut(*s);
    if (!nearEmptySquareDetected) co_await engine::Wait(0.2);

    // The falls themselves.
    CheckIngredient();
    for (int col = 0; col < maxCols; ++col)
      for (int row = maxRows - 1; row >= 0; --row)
        if (Square* s = GetSquare(col, row); s && !s->IsNone() && s->item) s->item->StartFalling();
    co_await engine::Wait(0.2);

    // Refill, recolouring new pieces that line up only with each other.
    GenerateNewItems(true);
    play.RoutineHost().StartRoutine(RegenMatches(true));
    co_await engine::Wait(0.1);
    co_await PollEvery100ms([this] { return IsAllItemsFallDown(); });

    // Diagonal slides past blocks.
    nearEmptySquareDetected = false;
    for (int col = 0; col < maxCols; ++col)
      for (int row = maxRows - 1; row >= 0; --row)
        if (Square* s = GetSquare(col, row); s && !s->IsNone() && s->item && s->item->GetNearEmptySquares())
          nearEmptySquareDetected = true;

    co_await PollEvery100ms([this] { return IsAllItemsFallDown(); });
    if (!destroyAnyway.empty()) nearEmptySquareDetected = true;
    // A clearing hits the blocks beside it a step after it counts as finished, so a block may
    // go after this pass's gravity sweeps and open a cell under a piece that no refill or slide
    // reaches: the board is not still until that piece has fallen.
    if (AnyPieceCanFall()) nearEmptySquareDetected = true;
    if (!GetMatches(FindSeparating::NONE, 3).empty() || nearEmptySquareDetected) {
      co_await engine::Wait(0.1);
      continue;
    }
    break;
  }

  // The board is still.
  engine::Engine& e = play.RoutineHost().gameObject()->engine();
  for (Item* i : GetItems())
    if (i && (!i->square || i->square->item.get() != i)) e.Destroy(i->gameObject());
  if (!thrivingBlockDestroyed && play.gameStatus() == GameState::Playing) SpreadThriving();
  thrivingBlockDestroyed = false;
  const GameState state = play.gameStatus();
  if ((state == GameState::Playing || state == GameState::WaitForFailed) && !ingredientFly) play.CheckWinLose();
  if (combo >= 3 && play.gameStatus() == GameState::Playing && !gratzWords.empty()) {
    auto& word = gratzWords[static_cast<size_t>(e.random.Range(0, static_cast<int>(gratzWords.size())))];
    if (word) word->SetActive(true);
    combo = 0;
  }
  CheckItemsPositions();
  // While another sequence is still moving the board (a colour bomb's conversion, cleared
  // beside the swap's own resolution, or about to start one), the player may not swap yet:
  // the last sequence to end frees the input.
  if (play.gameStatus() == GameState::Playing && (resolutionsRunning > 1 || isBombBlastWithOtherPower)) co_return;
  play.SetDragBlocked(false);
  if (play.gameStatus() == GameState::Playing && !isBombBlastWithOtherPower) play.OnBoardStillInPlay();
}
