// The colour bomb: it clears every piece of one colour, turns every piece of
// a colour into striped pieces or packages that go off a second later, and,
// swapped with another bomb, sweeps the whole board column by column.
#include <vector>

#include "board/square.h"
#include "pieces/item.h"
#include "pieces/piece_field.h"
#include "platform/component.h"
#include "pieces/sound_cue.h"
#include "platform/engine.h"

namespace {

constexpr double kConvertedFuse = 1.0;    // converted pieces show their new kind, then go off
constexpr double kAfterConverted = 0.5;   // and the board resolves once they have
constexpr double kSweepStep = 0.3;        // two bombs clear one column in each direction this often

bool IsStriped(ItemsTypes t) { return t == ItemsTypes::HORIZONTAL_STRIPPED || t == ItemsTypes::VERTICAL_STRIPPED; }

}  // namespace

void Item::CheckChocoBomb(Item* item1, Item* item2) {
  PieceField* field = item1 ? item1->Field() : nullptr;
  if (!field) field = Field();
  if (!field || !item1 || !item2 || item1->currentType != ItemsTypes::BOMB ||
      item2->currentType == ItemsTypes::INGREDIENT)
    return;
  // Set off by a swap (or by a piece drawn for it): its clearing must not pick a colour again.
  item1->isColorBombWithStripedorWrappedCandy = true;
  const ItemsTypes partner = item2->currentType;
  if (partner == ItemsTypes::NONE) DestroyColor(item2->COLOR);
  else if (IsStriped(partner)) field->SetTypeByColor(item2->COLOR, ItemsTypes::HORIZONTAL_STRIPPED);
  else if (partner == ItemsTypes::PACKAGE) field->SetTypeByColor(item2->COLOR, ItemsTypes::PACKAGE);
  else if (partner == ItemsTypes::BOMB && item1->square) field->DestroyDoubleBomb(item1->square->col);
  item1->DestroyItem(false, false);
}

void Item::DestroyColor(int p) {
  PieceField* field = Field();
  if (!field) return;
  SoundCues::Play(SoundCue::ColorBombBlast, gameObject()->engine().random);
  for (Item* piece : field->LivePieces())
    if (piece->COLOR == p) piece->DestroyItem(true, true);
}

void PieceField::SetTypeByColor(int p, ItemsTypes nextType) {
  engine::Component& host = Play().RoutineHost();
  auto& random = host.gameObject()->engine().random;
  convertedItems.clear();
  for (Item* piece : LivePieces()) {
    if (piece->COLOR != p) continue;
    // Striped pieces made by a bomb point either way, at random.
    if (IsStriped(nextType))
      piece->nextType = random.Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED : ItemsTypes::HORIZONTAL_STRIPPED;
    else
      piece->nextType = nextType;
    convertedItems.emplace_back(piece);
    SetColorBombParticles(piece->transform().position());
    if (nextType == ItemsTypes::NONE) destroyAnyway.emplace_back(piece);
    piece->ChangeType();
  }
  host.StartRoutine(destroylist());
}

engine::Routine PieceField::destroylist() {
  isBombBlastWithOtherPower = true;
  co_await engine::Wait(kConvertedFuse);
  ItemRefs converted;
  converted.swap(convertedItems);
  for (auto& piece : converted)
    if (piece) piece->DestroyItem(false, false);  // each fires its new kind
  co_await engine::Wait(kAfterConverted);
  FindMatches();
  isBombBlastWithOtherPower = false;
}

void PieceField::DestroyDoubleBomb(int col) {
  engine::Component& host = Play().RoutineHost();
  // Exactly one resolution starts, from the sweep with more columns (the backward one on a tie).
  const int forwardColumns = maxCols - col - 1;
  host.StartRoutine(DoubleBombSweep(col, +1, forwardColumns >= col));
  host.StartRoutine(DoubleBombSweep(col - 1, -1, forwardColumns < col));
}

engine::Routine PieceField::DoubleBombSweep(int col, int step, bool startsResolution) {
  for (int c = col; c >= 0 && c < maxCols; c += step) {
    for (Item* piece : GetColumn(c))
      if (piece && piece->currentType != ItemsTypes::INGREDIENT) piece->DestroyItem(true, true);
    co_await engine::Wait(kSweepStep);
  }
  if (startsResolution) FindMatches();
}
