#include "board/board_templates.h"

#include <string>

#include "board/cell_kinds.h"
#include "board/square.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace {

// Drawing orders within layer 0, back to front: the cell and its block layers
// (0; the upper layer of a double block 1), the frame (1), the piece (2), and
// the obstacles that stand in front of the piece (3). Block layers also sit
// 0.01 nearer the camera than their cell, so they cover it at the same order.
constexpr int kCellOrder = 0;
constexpr int kBlockOrder = 0;
constexpr int kObstacleOrder = 3;
constexpr int kArrowOrder = 1;

void RegisterPicture(engine::Engine& e, const std::string& name, const std::string& objectName,
                     const std::string& sprite, int order) {
  e.resources.RegisterTemplate(name, [objectName, sprite, order](engine::Engine& en) {
    auto* o = en.CreateObject(objectName);
    o->AddComponent<engine::SpriteRenderer>(sprite, order);
    return o;
  });
}

}  // namespace

void RegisterBoardTemplates(engine::Engine& e) {
  e.resources.RegisterTemplate("Prefabs/Square", [](engine::Engine& en) {
    auto* o = en.CreateObject("Square");
    o->AddComponent<engine::SpriteRenderer>("square", kCellOrder);
    o->AddComponent<Square>();
    return o;
  });
  RegisterPicture(e, "Prefabs/Block", "Block", "block", kBlockOrder);
  for (const CellKind& kind : CellKinds())
    if (kind.layerName) RegisterPicture(e, LayerTemplate(kind), kind.layerName, kind.layerPicture, kObstacleOrder);
  RegisterPicture(e, "Prefabs/arrow_ingredients", "arrow_ingredients", "arrow_ingredients", kArrowOrder);
}
