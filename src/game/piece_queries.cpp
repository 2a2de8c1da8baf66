// The questions about every live piece, and what the board reports of them.
#include <algorithm>

#include "game/level_manager.h"
#include "pieces/item.h"
#include "platform/engine.h"
#include "services/sound_base.h"

std::vector<Item*> LevelManager::GetAllExtaItems() const {
  std::vector<Item*> out;
  for (Item* item : LivePieces())
    if (item->currentType != ItemsTypes::NONE) out.push_back(item);
  return out;
}

std::vector<Item*> LevelManager::GetRandomItems(int count) const {
  std::vector<Item*> candidates;
  for (Item* item : LivePieces())
    if (item->currentType == ItemsTypes::NONE && item->nextType == ItemsTypes::NONE && !item->destroying)
      candidates.push_back(item);
  const size_t want = std::min(static_cast<size_t>(std::max(count, 0)), candidates.size());
  std::vector<Item*> picked;
  auto& random = engine::Engine::Get().random;
  while (picked.size() < want) {
    Item* pick = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    if (std::find(picked.begin(), picked.end(), pick) == picked.end()) picked.push_back(pick);
  }
  return picked;
}

void LevelManager::FadeOutPiece(Square& square) {
  if (Item* piece = square.item.get()) piece->SmoothDestroy();
}

void LevelManager::OnLayerBroken(Square&, SquareTypes kind, engine::GameObject* layer, engine::Vector3 at) {
  auto breakSound = [] {
    if (SoundBase* s = SoundBase::Instance) s->PlayShot(s->block_destroy);
  };
  switch (kind) {
    case SquareTypes::BLOCK:
      CheckCollectedTarget(layer);
      PopupScore(scoreForBlock, at, 0);
      --TargetBlocks;
      break;
    case SquareTypes::WIREBLOCK:
      PopupScore(scoreForWireBlock, at, 0);
      breakSound();
      break;
    case SquareTypes::SOLIDBLOCK:
      PopupScore(scoreForSolidBlock, at, 0);
      breakSound();
      break;
    case SquareTypes::THRIVING:
      PopupScore(scoreForThrivingBlock, at, 0);
      thrivingBlockDestroyed = true;
      breakSound();
      break;
    default:
      break;
  }
}
