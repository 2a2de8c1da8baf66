/*
 * Filters the engine's list of live pieces, not the board's cells, by goal ingredient or at
 * random, and finds a piece's field through its square.
 */
#include "pieces/piece_field.h"

#include <algorithm>

#include "platform/engine.h"

std::vector<Item*> PieceField::LivePieces() const {
  if (!engine::Engine::Exists()) return {};
  return engine::Engine::Get().LiveComponents<Item>();
}

std::vector<Item*> PieceField::GetIngredients(int i) const {
  std::vector<Item*> out;
  if (i < 0 || i > 1) return out;
  // A goal value of 2 matches ingredients whose COLOR is 1002.
  const int colour = 1000 + static_cast<int>(ingrTarget[static_cast<size_t>(i)]);
  for (Item* item : LivePieces())
    if (item->currentType == ItemsTypes::INGREDIENT && item->COLOR == colour) out.push_back(item);
  return out;
}

std::vector<Item*> PieceField::GetRandomItems(int count) const {
  std::vector<Item*> candidates;
  for (Item* item : LivePieces())
    if (item->currentType == ItemsTypes::NONE && item->nextType == ItemsTypes::NONE && !item->destroying)
      candidates.push_back(item);
  // Capping at the number of candidates lets the loop below end, as it redraws duplicates: asking
  // for 5 with 3 candidates yields 3, and a negative count yields none.
  const size_t want = std::min(static_cast<size_t>(std::max(count, 0)), candidates.size());
  std::vector<Item*> picked;
  auto& random = engine::Engine::Get().random;
  while (picked.size() < want) {
    Item* pick = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    if (std::find(picked.begin(), picked.end(), pick) == picked.end()) picked.push_back(pick);
  }
  return picked;
}

void PieceField::FadeOutPiece(Square& square) {
  if (Item* piece = square.item.get()) piece->SmoothDestroy();
}

// Null while the piece has no square, so callers test the result.
PieceField* Item::Field() const { return square ? PieceField::Of(*square) : nullptr; }
