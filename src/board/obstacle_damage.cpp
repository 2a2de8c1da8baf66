// One hit on a cell: block layers, wires, solid and thriving blocks each go
// in one hit (a double block is two layers), an undestroyable block never
// goes, and a cleared piece's cell passes the hit to the solid and thriving
// blocks beside it. Each layer removed pays its points.
#include "board/board.h"
#include "board/cell_kinds.h"
#include "board/layer_clips.h"
#include "board/square.h"
#include "platform/animation.h"
#include "platform/engine.h"

namespace {

/// The break of an obstacle layer, played on the layer itself before it is removed
/// (its sound has been asked for as the layer was reported broken).
void PlayBreak(engine::GameObject* layer, const std::string& state) {
  if (!layer) return;
  auto* animation = layer->GetComponent<engine::Animation>();
  if (!animation) animation = layer->AddComponent<engine::Animation>();
  animation->AddClip(layer_anim::LayerBreakClip(state), state);
  animation->Play(state);
}

}  // namespace

void Square::DestroyBlock() {
  const CellKind& kind = KindOf(type);
  if (!board || kind.unbreakable) return;

  // A hit in a cell that holds a piece passes on to the breakable blocks beside it.
  if (!kind.fills)
    for (Square* n : GetAllNeghbors())
      if (KindOf(n->type).brokenFromBeside) n->DestroyBlock();

  std::erase_if(block, [](const engine::ObjRef& layer) { return !layer; });
  if (block.empty()) return;
  engine::GameObject* top = block.back().get();
  const engine::Vector3 at = transform().position();

  board->OnLayerBroken(*this, type, top, at);
  if (kind.breakClip) PlayBreak(top, kind.breakClip);
  else top->SetActive(false);  // a block layer: the goal's copy shows it broken

  // The kind changes at once; the layer's picture goes a little later.
  gameObject()->engine().Destroy(top, layer_anim::kLayerRemoval);
  if (block.size() > 1) type = SquareTypes::BLOCK;
  block.pop_back();
  if (block.empty()) type = SquareTypes::EMPTY;
}
