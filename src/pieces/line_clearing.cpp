// Striped pieces clear a row or a column, packages blast the 3×3 around
// them, and the two pairs a package makes with a striped piece or another
// package. Ingredients are never cleared by any of these.
#include <vector>

#include "board/square.h"
#include "pieces/piece_field.h"
#include "platform/component.h"
#include "pieces/effects/effect_clips.h"
#include "pieces/item.h"
#include "pieces/sound_cue.h"
#include "platform/engine.h"

namespace {

void PlaySound(Item& piece, SoundCue cue) { SoundCues::Play(cue, piece.gameObject()->engine().random); }

bool IsStriped(const Item* i) {
  return i->currentType == ItemsTypes::HORIZONTAL_STRIPPED || i->currentType == ItemsTypes::VERTICAL_STRIPPED;
}

/// Clears every piece of `pieces` but ingredients; pieces already being cleared are left to finish.
void ClearAllButIngredients(const std::vector<Item*>& pieces) {
  for (Item* piece : pieces)
    if (piece && piece->currentType != ItemsTypes::INGREDIENT) piece->DestroyItem(true, false);
}

}  // namespace

void Item::DestroyHorizontal(int row, engine::GameObject* stipeShow) {
  PieceField* field = Field();
  if (!field) return;
  PlaySound(*this, SoundCue::StripeBlast);
  field->StrippedShow(stipeShow, true);
  ClearAllButIngredients(field->GetRow(row));
  // Solid and thriving blocks are hit along the firing piece's own row only.
  if (square)
    for (Square* cell : field->GetRowSquaresObstacles(square->row)) cell->DestroyBlock();
}

void Item::DestroyVertical(int col, engine::GameObject* stipeShow) {
  PieceField* field = Field();
  if (!field) return;
  PlaySound(*this, SoundCue::StripeBlast);
  field->StrippedShow(stipeShow, false);
  ClearAllButIngredients(field->GetColumn(col));
  if (square)
    for (Square* cell : field->GetColumnSquaresObstacles(square->col)) cell->DestroyBlock();
}

void PieceField::StrippedShow(engine::GameObject* obj, bool horrizontal) {
  if (!obj) return;
  auto& e = Play().RoutineHost().gameObject()->engine();
  engine::GameObject* beam = e.resources.Instantiate(e, stripesEffect);
  if (!beam) return;
  // On the field, so the beam spans the board at the board's scale.
  beam->transform().SetParent(GameField.get());
  beam->transform().SetPosition(obj->transform().position());
  beam->transform().localRotation = horrizontal ? 0.0f : 90.0f;
  e.Destroy(beam, effect_anim::kStripeShow);
}

void Item::DestroyPackage() {
  PlaySound(*this, SoundCue::PackageBlast);
  if (PieceField* field = Field())
    ClearAllButIngredients(field->GetItemsAround(*square));
  PlaySound(*this, SoundCue::Explosion);
  // A package that has blasted is a plain piece from then on. Its recorded kind goes too, so
  // nothing turns it back into a package and a second blast never follows the first.
  currentType = debugType = ItemsTypes::NONE;
  DestroyItem(true, false);
}

void Item::CheckPackageAndStripped(Item* item1, Item* item2) {
  if (!item1 || !item2 || !IsStriped(item1) || item2->currentType != ItemsTypes::PACKAGE || !item2->square) return;
  PieceField* field = PieceField::Of(*item2->square);
  if (!field) return;
  // Every piece around the package turns striped, alternately across and down, and fires when the
  // package's blast clears it. Clamped repeats at the edges take their turn in the alternation.
  bool across = true;
  for (Item* piece : field->GetItemsAround(*item2->square)) {
    if (!piece || piece->currentType == ItemsTypes::BOMB || piece->currentType == ItemsTypes::INGREDIENT) continue;
    piece->currentType = across ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED;
    across = !across;
  }
  item2->DestroyPackage();
}

void Item::CheckPackageAndPackage(Item* item1, Item* item2) {
  if (!item1 || !item2 || item1->currentType != ItemsTypes::PACKAGE || item2->currentType != ItemsTypes::PACKAGE ||
      !item2->square)
    return;
  PieceField* field = PieceField::Of(*item2->square);
  if (!field) return;
  // The 3×3 around every piece of the 3×3 around the second package: the 5×5 around it where
  // pieces reach. Both packages are in it, so their own clearing starts here; when they blast
  // below they become plain pieces and finish as such, without blasting a second time.
  std::vector<Item*> collected;
  for (Item* near : field->GetItemsAround(*item2->square))
    if (near && near->square)
      for (Item* piece : field->GetItemsAround(*near->square))
        if (piece) collected.push_back(piece);
  for (Item* piece : collected)
    if (piece->currentType != ItemsTypes::BOMB && piece->currentType != ItemsTypes::INGREDIENT)
      piece->DestroyItem(true, false);
  item1->DestroyPackage();
  item2->DestroyPackage();
}
