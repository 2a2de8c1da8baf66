// What a broken obstacle layer is worth: its kind's points, a block layer
// counted for the blocks goal, the block-break sound, and a broken spreading
// block keeps the spreading back for this move.
#include "board/cell_kinds.h"
#include "pieces/sound_cue.h"
#include "platform/engine.h"
#include "rules/level_rules.h"

void LevelRules::OnLayerBroken(Square&, SquareTypes type, engine::GameObject* layer, engine::Vector3 at) {
  const CellKind& kind = KindOf(type);
  if (kind.countsForBlocksGoal) CheckCollectedTarget(layer);
  PopupScore(kind.points, at, 0);
  if (kind.countsForBlocksGoal) --TargetBlocks;
  if (kind.spreads) thrivingBlockDestroyed = true;
  if (kind.breakSound) SoundCues::Play(SoundCue::BlockBroken, Eng().random);
}
