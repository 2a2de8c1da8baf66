/*
 * Builds, at compile time, one constant row of play rules for each cell kind, stored at the index
 * equal to the kind's digit. Lookups hand out references into that table, so nothing is copied and
 * the rows cannot change in play. Template registration and board building derive the layer's
 * template name from the same row, which keeps the two in step.
 */
#include "board/cell_kinds.h"

#include <array>

namespace {

constexpr CellKind Row(SquareTypes type) {
  CellKind k;
  k.type = type;
  return k;
}

constexpr std::array<CellKind, 8> MakeTable() {
  std::array<CellKind, 8> t{};
  // Each row gets its own digit as type first; the blocks below set only what differs from a plain
  // default.
  for (int i = 0; i < 8; ++i) t[static_cast<size_t>(i)] = Row(static_cast<SquareTypes>(i));

  CellKind& hole = t[static_cast<size_t>(SquareTypes::NONE)];
  hole.hole = true;

  CellKind& plain = t[static_cast<size_t>(SquareTypes::EMPTY)];
  plain.carriesObstacle = true;

  CellKind& block = t[static_cast<size_t>(SquareTypes::BLOCK)];
  block.blockLayers = 1;
  block.carriesObstacle = true;
  block.countsForBlocksGoal = true;
  block.points = 100;
  block.summaryName = "block layers";

  CellKind& wire = t[static_cast<size_t>(SquareTypes::WIREBLOCK)];
  wire.holdsPiece = true;
  wire.points = 100;
  wire.layerName = "WireBlock";
  wire.layerPicture = "wire";
  wire.breakClip = "wireblock_try";
  wire.breakSound = true;
  wire.summaryName = "wires";

  CellKind& solid = t[static_cast<size_t>(SquareTypes::SOLIDBLOCK)];
  solid.fills = true;
  solid.brokenFromBeside = true;
  solid.points = 100;
  solid.layerName = "SolidBlock";
  solid.layerPicture = "solid";
  solid.breakClip = "solidBlockBreak";
  solid.breakSound = true;
  solid.summaryName = "solid blocks";

  // Board::CreateSquare lays both layers but types the cell BLOCK, so in play the cell reads that
  // row's points and goal flag.
  CellKind& twoLayers = t[static_cast<size_t>(SquareTypes::DOUBLEBLOCK)];
  twoLayers.blockLayers = 2;
  twoLayers.carriesObstacle = true;
  twoLayers.summaryName = "double layers";

  CellKind& fixed = t[static_cast<size_t>(SquareTypes::UNDESTROYABLE)];
  fixed.fills = true;
  fixed.unbreakable = true;
  fixed.layerName = "UndestroyableBlock";
  fixed.layerPicture = "undestroyable";
  fixed.drawnInFront = false;
  fixed.summaryName = "fixed blocks";

  CellKind& thriving = t[static_cast<size_t>(SquareTypes::THRIVING)];
  thriving.fills = true;
  thriving.brokenFromBeside = true;
  thriving.spreads = true;
  thriving.points = 100;
  thriving.layerName = "ThrivingBlock";
  thriving.layerPicture = "thriving";
  thriving.breakClip = "Thriving_Disappear";
  thriving.breakSound = true;
  thriving.summaryName = "thriving blocks";
  return t;
}

constexpr std::array<CellKind, 8> kKinds = MakeTable();
// Unlike the EMPTY row, this one carries no obstacle, so block digit 8 with obstacle digit 3 is
// checked as a bare cell.
constexpr CellKind kUnknown = Row(SquareTypes::EMPTY);

}  // namespace

const CellKind& KindOf(SquareTypes type) {
  // A negative value wraps to a huge index, so the single upper bound rejects it too.
  const auto i = static_cast<size_t>(type);
  return i < kKinds.size() ? kKinds[i] : kUnknown;
}

std::span<const CellKind> CellKinds() { return kKinds; }

// Without a layer name the result is the bare prefix, so callers test layerName first.
std::string LayerTemplate(const CellKind& kind) { return std::string("Prefabs/") + (kind.layerName ? kind.layerName : ""); }
