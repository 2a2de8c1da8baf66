// One hit on a cell: block layers, wires, solid and thriving blocks each go
// in one hit (a double block is two layers), an undestroyable block never
// goes, and a cleared piece's cell passes the hit to the solid and thriving
// blocks beside it. Each layer removed pays its points.
#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/effects/effect_clips.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "services/sound_base.h"

namespace {

/// The break of an obstacle layer, played on the layer itself before it is removed.
void PlayBreak(engine::GameObject* layer, const std::string& state) {
  if (SoundBase* s = SoundBase::Instance) s->PlayShot(s->block_destroy);
  if (!layer) return;
  auto* animation = layer->GetComponent<engine::Animation>();
  if (!animation) animation = layer->AddComponent<engine::Animation>();
  animation->AddClip(effect_anim::LayerBreakClip(state), state);
  animation->Play(state);
}

bool PassesHitsOn(SquareTypes t) {
  return t != SquareTypes::SOLIDBLOCK && t != SquareTypes::UNDESTROYABLE && t != SquareTypes::THRIVING;
}

}  // namespace

void Square::DestroyBlock() {
  LevelManager* lm = LevelManager::THIS;
  if (!lm || type == SquareTypes::UNDESTROYABLE) return;

  if (PassesHitsOn(type))
    for (Square* n : GetAllNeghbors())
      if (n->type == SquareTypes::SOLIDBLOCK || n->type == SquareTypes::THRIVING) n->DestroyBlock();

  std::erase_if(block, [](const engine::ObjRef& layer) { return !layer; });
  if (block.empty()) return;
  engine::GameObject* top = block.back().get();
  const engine::Vector3 at = transform().position();

  switch (type) {
    case SquareTypes::BLOCK:
      lm->CheckCollectedTarget(top);  // the copy shows the layer broken
      lm->PopupScore(lm->scoreForBlock, at, 0);
      --lm->TargetBlocks;
      top->SetActive(false);
      break;
    case SquareTypes::WIREBLOCK:
      lm->PopupScore(lm->scoreForWireBlock, at, 0);
      PlayBreak(top, "wireblock_try");
      break;
    case SquareTypes::SOLIDBLOCK:
      lm->PopupScore(lm->scoreForSolidBlock, at, 0);
      PlayBreak(top, "solidBlockBreak");
      break;
    case SquareTypes::THRIVING:
      lm->PopupScore(lm->scoreForThrivingBlock, at, 0);
      lm->thrivingBlockDestroyed = true;
      PlayBreak(top, "Thriving_Disappear");
      break;
    default:
      break;
  }

  // The kind changes at once; the layer's picture goes a little later.
  gameObject()->engine().Destroy(top, effect_anim::kLayerRemoval);
  if (block.size() > 1) type = SquareTypes::BLOCK;
  block.pop_back();
  if (block.empty()) type = SquareTypes::EMPTY;
}
