// Building the board on screen: one cell object per cell with its chequered
// picture, the block and obstacle layers on it, and the field's entry slide.
#include <cstddef>
#include <string>

#include "board/square.h"
#include "board/board.h"
#include "board/cell_kinds.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"

namespace {

// Block layers lie just in front of their cell, under the piece (0.2 nearer);
// obstacle layers stand in front of the piece.
constexpr float kBlockDepth = -0.01f;
constexpr float kObstacleDepth = -0.5f;
// Drawn above the plain block layer under it.
constexpr int kUpperBlockOrder = 1;
// In front of the pieces (drawn at order 2).
constexpr int kObstacleOrder = 3;

// The field comes in from the right, overshoots and settles within 0.8 s;
// play starts at 1 s.
constexpr float kSlideFrom = 15.0f;
constexpr float kOvershoot = 0.2f;
constexpr float kSlideEnd = 1.0f;
// Ingredient levels sit a little higher to leave room for the exit arrows.
constexpr float kIngredientLift = 0.3f;

void SetOrder(engine::GameObject* layer, int order) {
  if (auto* r = layer->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = order;
}

}  // namespace

void Board::GenerateLevel() {
  const size_t cells = static_cast<size_t>(maxCols) * static_cast<size_t>(maxRows);
  if (squaresArray.size() != cells) squaresArray.assign(cells, nullptr);

  const engine::Vector3 p{-static_cast<float>(maxCols) / 2.75f, static_cast<float>(maxRows) / 2.75f, -10.0f};
  // On even widths every row starts on the other picture, so the pattern stays a chequer.
  bool chessColor = false;
  for (int row = 0; row < maxRows; ++row) {
    if (maxCols % 2 == 0) chessColor = !chessColor;
    for (int col = 0; col < maxCols; ++col) {
      CreateSquare(col, row, chessColor);
      chessColor = !chessColor;
    }
  }
  AnimateField(p);
}

void Board::CreateSquare(int col, int row, bool chessColor) {
  auto& e = engine::Engine::Get();
  engine::GameObject* cell = e.resources.Instantiate(e, squarePrefab);
  if (!cell) return;  // the missing template is logged
  Square* square = cell->GetComponent<Square>();
  if (!square) {
    engine::Log::Error("Template " + squarePrefab + " has no cell component");
    e.Destroy(cell);
    return;
  }
  cell->SetActive(true);
  auto* picture = cell->GetComponent<engine::SpriteRenderer>();
  if (chessColor && picture) picture->sprite = squareSprite1;
  cell->transform().SetParent(GameField.get());
  cell->transform().localPosition = {firstSquarePosition.x + squareWidth * static_cast<float>(col),
                                     firstSquarePosition.y - squareHeight * static_cast<float>(row), 0};

  const size_t index = static_cast<size_t>(col + row * maxCols);
  if (index < squaresArray.size()) squaresArray[index] = square;
  square->board = this;
  square->row = row;
  square->col = col;
  square->type = SquareTypes::EMPTY;

  const SquareBlocks record = index < levelSquaresFile.size() ? levelSquaresFile[index] : SquareBlocks{};
  switch (record.block) {
    case SquareTypes::EMPTY:
      break;
    case SquareTypes::NONE:
      if (picture) picture->SetEnabled(false);
      square->type = SquareTypes::NONE;
      return;
    case SquareTypes::BLOCK:
    case SquareTypes::DOUBLEBLOCK: {
      const int layers = KindOf(record.block).blockLayers;
      for (int i = 0; i < layers; ++i) {
        engine::GameObject* layer = e.resources.Instantiate(e, blockPrefab);
        if (!layer) continue;
        layer->transform().SetParent(cell);
        layer->transform().localPosition = {0, 0, kBlockDepth};
        square->block.push_back(layer);
        // The top layer of a double block (the last, which the first hit takes) carries its
        // own picture over the plain one under it.
        if (layers == 2 && i == 1) {
          if (auto* r = layer->GetComponent<engine::SpriteRenderer>()) {
            r->sprite = doubleBlock;
            r->sortingOrder = kUpperBlockOrder;
          }
        }
      }
      square->type = SquareTypes::BLOCK;
      break;
    }
    default:
      return;  // an unknown digit leaves a plain cell without obstacles
  }
  CreateObstacles(col, row, square, SquareTypes::NONE);
}

void Board::CreateObstacles(int col, int row, Square* square, SquareTypes type) {
  if (!square) return;
  SquareTypes kind = type;
  if (kind == SquareTypes::NONE) {
    const size_t index = static_cast<size_t>(col + row * maxCols);
    if (col < 0 || row < 0 || index >= levelSquaresFile.size()) return;
    kind = levelSquaresFile[index].obstacle;
  }

  const CellKind& cellKind = KindOf(kind);
  if (!cellKind.layerName) return;

  auto& e = engine::Engine::Get();
  if (cellKind.spreads) {
    // A spreading block takes the cell: the piece standing there fades away. It is not cleared
    // (no points, no goal, and no hit on the block now growing in its cell).
    if (square->item) FadeOutPiece(*square);
    square->item.reset();
  }
  if (engine::GameObject* layer = e.resources.Instantiate(e, LayerTemplate(cellKind))) {
    if (cellKind.drawnInFront) SetOrder(layer, kObstacleOrder);
    layer->transform().SetParent(square->gameObject());
    layer->transform().localPosition = {0, 0, kObstacleDepth};
    square->block.push_back(layer);
  }
  square->type = kind;
}

void Board::AnimateField(engine::Vector3 pos) {
  const float d = target == Target::INGREDIENT ? kIngredientLift : 0.0f;
  engine::AnimationClip clip;
  clip.SetCurve(engine::AnimProperty::PositionX,
                engine::AnimationCurve{{{0, pos.x + kSlideFrom}, {0.7f, pos.x - kOvershoot}, {0.8f, pos.x}}});
  clip.SetCurve(engine::AnimProperty::PositionY, engine::AnimationCurve{{{0, pos.y + d}, {kSlideEnd, pos.y + d}}});
  clip.AddEvent(kSlideEnd, "EndAnimGamField");

  engine::GameObject* field = GameField.get();
  if (!field) return;
  if (auto* animation = field->GetComponent<engine::Animation>()) {
    animation->AddClip(std::move(clip), "appear");
    animation->Play("appear");
  } else {
    engine::Log::Error("The game field has no animation: the level cannot slide in");
  }
  // Off screen to the right from the very first frame.
  field->transform().localPosition = {pos.x + kSlideFrom, pos.y + d, 0};
}
