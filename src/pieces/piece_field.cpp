#include "pieces/piece_field.h"

#include "platform/engine.h"

std::vector<Item*> PieceField::LivePieces() const {
  if (!engine::Engine::Exists()) return {};
  return engine::Engine::Get().LiveComponents<Item>();
}

std::vector<Item*> PieceField::GetIngredients(int i) const {
  std::vector<Item*> out;
  if (i < 0 || i > 1) return out;
  const int colour = 1000 + static_cast<int>(ingrTarget[static_cast<size_t>(i)]);
  for (Item* item : LivePieces())
    if (item->currentType == ItemsTypes::INGREDIENT && item->COLOR == colour) out.push_back(item);
  return out;
}
