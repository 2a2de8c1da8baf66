// What the board reports of its pieces: a piece a spreading block takes, a broken layer.
#include <algorithm>

#include "game/level_manager.h"
#include "pieces/item.h"
#include "platform/engine.h"
#include "services/sound_base.h"

// An empty square is passed over. A piece goes by its own SmoothDestroy, and no score or goal is
// counted here.
void LevelManager::FadeOutPiece(Square& square) {
  if (Item* piece = square.item.get()) piece->SmoothDestroy();
}

void LevelManager::OnLayerBroken(Square&, SquareTypes kind, engine::GameObject* layer, engine::Vector3 at) {
  auto breakSound = [] {
    if (SoundBase* s = SoundBase::Instance) s->PlayShot(s->block_destroy);
  };
  switch (kind) {
    case SquareTypes::BLOCK:
      // Of the kinds handled here, this one alone moves the goal: TargetBlocks, filled from
      // CountBlockLayers in PrepareGame, drops by one per call, so two broken layers take it from
      // 12 to 10.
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
