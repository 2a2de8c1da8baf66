// A new piece in a cell.
#include "board/square.h"
#include "pieces/cell_search.h"
#include "pieces/item.h"
#include "pieces/piece_field.h"
#include "platform/engine.h"

// Makes a piece from the field's template, or the default one when the cell has no field, links
// piece and cell to each other and places it; a NONE cell or failed template gives null.
Item* GenItem(Square& cell, bool falling) {
  if (cell.IsNone()) return nullptr;
  const PieceField* field = PieceField::Of(cell);
  auto& e = cell.gameObject()->engine();
  engine::GameObject* o = e.resources.Instantiate(e, field ? field->itemPrefab : std::string("Prefabs/Item"));
  if (!o) return nullptr;
  Item* piece = o->GetComponent<Item>();
  if (!piece) {
    e.Destroy(o);
    return nullptr;
  }
  o->transform().localScale = {0.6f, 0.6f, 0};
  o->SetActive(true);
  piece->square = &cell;
  cell.item = piece;
  o->transform().SetParent(cell.gameObject()->parent());
  engine::Vector3 at = cell.transform().position() + engine::Vector3{0, 0, -0.2f};
  // The flag lets the run finder count this piece while onlyFalling is set.
  if (falling) {
    at.y += 3;
    piece->justCreatedItem = true;
  }
  o->transform().SetPosition(at);
  return piece;
}
