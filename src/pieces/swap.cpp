// The player's swap: a drag picks a neighbour, the two pieces change places,
// and the swap is kept (a move) or undone.
#include <cmath>

#include "board/square.h"
#include "pieces/piece_field.h"
#include "pieces/item.h"
#include "pieces/sound_cue.h"
#include "platform/engine.h"

namespace {
constexpr float kSwapSpeed = 5;  // the exchange takes 1/5 s
// The dragged piece travels nearest the camera, so it passes in front of the other while they
// cross.
const engine::Vector3 kToCamera{0, 0, -0.3f};
const engine::Vector3 kToCameraOther{0, 0, -0.2f};

bool IsSpecial(const Item* i) { return i->currentType != ItemsTypes::NONE; }
bool Is(const Item* i, ItemsTypes t) { return i->currentType == t; }

// The lines a swap makes, counted with the two pieces' links already exchanged.
struct SwapLines {
  int c1 = 0, c2 = 0;         // the lines at the dragged piece's new cell and at its own cell
  int matchesHere = 0;        // lines at both cells, with the bonus of bombs and of two special pieces
  int matchesInNeighbor = 0;  // the line at the dragged piece's own cell, where the other piece now is
  bool thisItemHaveMatch = false;
  bool anyIngredient = false;
};

// Links `self` into `next` and `other` into `own` (the exchange tried on the board's links) and counts.
SwapLines ExchangeAndCount(Item& self, Item& other, Square& own, Square& next) {
  next.item = &self;
  own.item = &other;
  const int c1 = static_cast<int>(FindMatchesAround(next, FindSeparating::NONE, 3).size());
  const int c2 = static_cast<int>(FindMatchesAround(own, FindSeparating::NONE, 3).size());
  SwapLines l;
  l.c1 = c1;
  l.c2 = c2;
  l.matchesInNeighbor = c2;
  l.thisItemHaveMatch = c1 > 3 && c2 < 4;
  l.matchesHere = c1 + c2;
  l.anyIngredient = Is(&self, ItemsTypes::INGREDIENT) || Is(&other, ItemsTypes::INGREDIENT);
  if ((Is(&self, ItemsTypes::BOMB) || Is(&other, ItemsTypes::BOMB)) && !l.anyIngredient) ++l.matchesHere;
  if (IsSpecial(&self) && IsSpecial(&other)) ++l.matchesHere;
  if (Is(&self, ItemsTypes::INGREDIENT) && Is(&other, ItemsTypes::INGREDIENT)) l.matchesHere = 0;
  return l;
}

// Whether the swap is kept as a move: it makes a line (an ingredient's swap a real one), or the hand booster is armed.
bool Taken(const SwapLines& l, bool hand) {
  bool accepted = l.matchesHere >= 1 || l.matchesInNeighbor >= 1 || hand;
  if (accepted && l.anyIngredient && l.matchesHere + l.matchesInNeighbor <= 2) accepted = false;
  return accepted;
}
}  // namespace

std::vector<Item*> SwapLinedPieces(Square& own, Square& next) {
  Item* self = own.item.get();
  Item* other = next.item.get();
  if (!self || !other) return {};
  PieceField* field = PieceField::Of(own);
  RunTable seen;
  if (field) seen = field->countedSquares;
  next.item = self;
  own.item = other;
  std::vector<Item*> lined = FindMatchesAround(next, FindSeparating::NONE, 3);
  for (Item* i : FindMatchesAround(own, FindSeparating::NONE, 3)) lined.push_back(i);
  own.item = self;
  next.item = other;
  if (field) field->countedSquares = std::move(seen);
  return lined;
}

bool SwapWouldBeTaken(Square& own, Square& next) {
  Item* self = own.item.get();
  Item* other = next.item.get();
  if (!self || !other || !own.CanGoOut() || !next.CanGoOut()) return false;
  PieceField* field = PieceField::Of(own);
  RunTable seen;
  if (field) seen = field->countedSquares;  // the count leaves its trace there: put back as it was
  const SwapLines lines = ExchangeAndCount(*self, *other, own, next);
  own.item = self;
  next.item = other;
  if (field) field->countedSquares = std::move(seen);
  return Taken(lines, false);
}

bool Item::Held() const { return square && !square->CanGoOut(); }

// Drops the direction and both references; Switching refuses to start without them.
void Item::ResetDrag() {
  dragThis = false;
  switchDirection = engine::Vector3::zero();
  neighborSquare.reset();
  switchItem.reset();
}

// Stripes follow the axis of the swap: a sideways exchange gives a horizontal stripe, an up or
// down one a vertical stripe. Only nextType is set, so the piece keeps its current type for now.
void Item::SetStrippedExtra(engine::Vector3 dir) {
  moveDirection = {dir.x, dir.y};
  nextType = std::fabs(dir.x) > std::fabs(dir.y) ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED;
}

void Item::SwitchDirection(engine::Vector3 delta) {
  deltaPos = delta;
  if (delta.magnitude() <= 0.1f) return;
  const float dx = delta.x, dy = delta.y;
  const float ax = std::fabs(dx), ay = std::fabs(dy);
  if (ax > ay && dx > 0) switchDirection.x = 1;
  else if (ax > ay && dx < 0) switchDirection.x = -1;
  else if (dy > 0 && ax < ay) switchDirection.y = 1;
  else if (dy < 0 && ax < ay) switchDirection.y = -1;

  Square* own = square.get();
  Square* next = nullptr;
  if (own) {
    if (switchDirection.x == 1) next = own->GetNeighborLeft();
    else if (switchDirection.x == -1) next = own->GetNeighborRight();
    else if (switchDirection.y == 1) next = own->GetNeighborBottom();
    else if (switchDirection.y == -1) next = own->GetNeighborTop();
  }
  if (next) {
    neighborSquare = next;
    switchItem = next->item;
  }
  if (switchItem && switchItem->square && !switchItem->Held()) {
    StartRoutine(Switching());
  } else {
    ResetDrag();
  }
}

engine::Routine Item::Switching() {
  PieceField* field = square ? PieceField::Of(*square) : nullptr;
  if (!field || switchDirection == engine::Vector3::zero() || !neighborSquare || !switchItem || !square) {
    ResetDrag();
    co_return;
  }
  auto& e = gameObject()->engine();
  engine::Ref<Item> self = this;
  engine::Ref<Item> other = switchItem;
  engine::Ref<Square> ownCell = square;
  engine::Ref<Square> nextCell = neighborSquare;
  // Input may already be blocked by another sequence (the victory's cascade): then it is
  // that sequence's to free, not this swap's.
  const bool blockedHere = !field->Play().DragBlocked();
  field->Play().SetDragBlocked(true);

  // Try the exchange on the board's links only, to count the lines it would make.
  const SwapLines lines = ExchangeAndCount(*this, *other, *ownCell, *nextCell);
  const int c1 = lines.c1, c2 = lines.c2;
  const bool thisItemHaveMatch = lines.thisItemHaveMatch;
  const int matchesHere = lines.matchesHere;
  const bool anyIngredient = lines.anyIngredient;

  // The exchange, one step per fixed step.
  const double startTime = e.time.time();
  const engine::Vector3 startPos = transform().position();
  const engine::Vector3 nextPos = nextCell->transform().position();
  float distCovered = 0;
  while (distCovered < 1) {
    distCovered = std::min(1.0f, static_cast<float>(e.time.time() - startTime) * kSwapSpeed);
    transform().SetPosition(startPos + (nextPos + kToCamera - startPos) * distCovered);
    if (other) other->transform().SetPosition(nextPos + kToCameraOther + (startPos - (nextPos + kToCameraOther)) * distCovered);
    if (distCovered >= 1) break;
    co_await engine::FixedStep();
    if (!other || !nextCell || !ownCell) break;  // the board went away meanwhile
  }
  if (!other || !nextCell || !ownCell) {
    // The other piece (or the board) went away: the dragged piece goes back to its own cell.
    if (nextCell && nextCell->item == self) nextCell->item = other;
    if (ownCell) {
      ownCell->item = self;
      transform().SetPosition(startPos);
    }
    if (blockedHere) field->Play().SetDragBlocked(false);
    ResetDrag();
    co_return;
  }

  const bool hand = field->Play().HandBoostArmed();
  const bool accepted = Taken(lines, hand);

  if (!accepted) {
    nextCell->item = other;
    ownCell->item = self;
    SoundCues::Play(SoundCue::WrongMatch, e.random);
    const double backStart = e.time.time();
    distCovered = 0;
    while (distCovered < 1) {
      distCovered = std::min(1.0f, static_cast<float>(e.time.time() - backStart) * kSwapSpeed);
      transform().SetPosition(nextPos + kToCamera + (startPos - (nextPos + kToCamera)) * distCovered);
      if (other) other->transform().SetPosition(startPos + (nextPos + kToCameraOther - startPos) * distCovered);
      if (distCovered >= 1) break;
      co_await engine::FixedStep();
      if (!other) break;
    }
    if (blockedHere) field->Play().SetDragBlocked(false);
    ResetDrag();
    co_return;
  }

  // A move.
  if (!hand) {
    if (field->limitType == LIMIT::MOVES) --field->Limit;
    field->Play().CountMove();
  } else {
    field->Play().DisarmBoost();
  }
  other->square = ownCell;
  square = nextCell;
  field->lastDraggedItem = self;
  field->lastSwitchedItem = other;

  if (c1 == 4 || c2 == 4) {
    const engine::Vector3 v = startPos - nextPos;
    if (thisItemHaveMatch) {
      SetStrippedExtra(v);
    } else {
      field->lastDraggedItem = other;
      field->lastSwitchedItem = self;
      other->SetStrippedExtra(v);
      if (c1 == 4) SetStrippedExtra(v);
    }
  }
  if (matchesHere >= 5) {
    if (thisItemHaveMatch) {
      if (c1 >= 5) nextType = ItemsTypes::BOMB;
    } else if (c2 >= 5) {
      field->lastDraggedItem = other;
      field->lastSwitchedItem = self;
      other->nextType = ItemsTypes::BOMB;
      if (c1 >= 5) nextType = ItemsTypes::BOMB;
    }
  }

  if (!anyIngredient) {
    CheckChocoBomb(this, other.get());
    if (other && !(Is(this, ItemsTypes::BOMB) && Is(other.get(), ItemsTypes::BOMB))) CheckChocoBomb(other.get(), this);
  }

  if (other) {
    const bool h1 = Is(this, ItemsTypes::HORIZONTAL_STRIPPED), v1 = Is(this, ItemsTypes::VERTICAL_STRIPPED);
    const bool h2 = Is(other.get(), ItemsTypes::HORIZONTAL_STRIPPED), v2 = Is(other.get(), ItemsTypes::VERTICAL_STRIPPED);
    Square* at = square.get();
    auto cellObject = [field](int col, int row) {
      Square* s = field->GetSquare(col, row, true);
      return s ? s->gameObject() : nullptr;
    };
    if (h1 && h2) {
      for (int r : {at->row - 1, at->row, at->row + 1}) DestroyHorizontal(r, cellObject(at->col, r));
    } else if (v1 && v2) {
      for (int c : {at->col - 1, at->col, at->col + 1}) DestroyVertical(c, cellObject(c, at->row));
    } else if ((h1 || v1) && (h2 || v2)) {
      other->currentType = other->nextType = other->debugType = ItemsTypes::NONE;
      DestroyHorizontal(at->row, gameObject());
      DestroyVertical(at->col, gameObject());
    }
  }
  if (other) {
    CheckPackageAndStripped(this, other.get());
    CheckPackageAndStripped(other.get(), this);
    CheckPackageAndPackage(this, other.get());
    CheckPackageAndPackage(other.get(), this);
  }
  const bool bothBombs = other && Is(this, ItemsTypes::BOMB) && Is(other.get(), ItemsTypes::BOMB);
  if (!bothBombs) field->FindMatches();
  ResetDrag();
}
