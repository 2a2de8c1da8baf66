#include "pieces/piece_field.h"

#include "platform/engine.h"

std::vector<Item*> PieceField::LivePieces() const {
  if (!engine::Engine::Exists()) return {};
  return engine::Engine::Get().LiveComponents<Item>();
}
