/*
 * Puts a still picture of a board together from sprite objects. BuildDemoBoard makes the camera,
 * then a field object scaled to fit the view, and hangs cells, blocks, pieces and frame under it
 * in unscaled board units. Piece colours come from a sequence with a fixed seed, so each build
 * gives the same board.
 */
#include "demo_board.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace {

constexpr int kSize = 9;
constexpr float kCell = 1.2f;         // distance between cell centres
constexpr float kPieceScale = 0.6f;
constexpr float kEdge = 0.425f;       // a straight frame piece's distance outside an edge cell's centre
constexpr float kCorner = 0.015f;     // an outer corner's offset, diagonally outwards
enum Order { kCells = 0, kBlocks = 1, kFrame = 2, kPieces = 3 };

engine::GameObject* Sprite(engine::Engine& e, engine::GameObject* field, const std::string& name, float x, float y,
                           int order, float rotation = 0, float scale = 1) {
  auto* o = e.CreateObject(name, field);
  o->transform().localPosition = {x, y, 0};
  o->transform().localRotation = rotation;
  o->transform().localScale = {scale, scale, 1};
  o->AddComponent<engine::SpriteRenderer>(name, order);
  return o;
}

// Piece colours from a fixed sequence, nudged so no three in a line match.
int ColourAt(int col, int row, const int (&grid)[kSize][kSize], uint32_t& seed) {
  // Unsigned arithmetic wraps, and the upper bits are taken because the low bits of such a
  // sequence repeat quickly. Seed 7 steps to 1025555898; shifted right by 16 that is 15648, and
  // modulo 6 it gives colour 0.
  seed = seed * 1664525u + 1013904223u;
  int k = static_cast<int>((seed >> 16) % 6);
  // At most two colours can be barred, one by the left neighbours and one by those below, so two
  // nudges are enough.
  for (int tries = 0; tries < 6; ++tries) {
    const bool runLeft = col >= 2 && grid[col - 1][row] == k && grid[col - 2][row] == k;
    const bool runDown = row >= 2 && grid[col][row - 1] == k && grid[col][row - 2] == k;
    if (!runLeft && !runDown) break;
    k = (k + 1) % 6;
  }
  return k;
}

}  // namespace

engine::GameObject* BuildDemoBoard(engine::Engine& e, float cameraSize) {
  auto* cameraObject = e.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().localPosition = {0, 0, -10};
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = cameraSize;
  camera->background = {0.12f, 0.10f, 0.24f, 1};

  const engine::Vector2 screen = e.screenSize();
  const float visibleWidth = screen.y > 0 ? 2 * cameraSize * screen.x / screen.y : 2 * cameraSize;
  const float boardWidth = kSize * kCell + 0.3f;  // the frame stands a little outside the cells
  auto* field = e.CreateObject("GameField");
  // The smaller scale wins, so on a wide screen the height limits the board. With size 5 on
  // 1080x1920 the view is 5.625 wide against a board of 11.1: about 0.507.
  const float scale = std::min(visibleWidth / boardWidth, 2 * cameraSize / boardWidth);
  field->transform().localScale = {scale, scale, 1};

  const float half = (kSize - 1) / 2.0f;
  // Centres the board on the field's origin: index 0 lies at -4.8, 4 at 0 and 8 at 4.8.
  auto at = [half](int i) { return (static_cast<float>(i) - half) * kCell; };
  int colours[kSize][kSize] = {};
  uint32_t seed = 7;
  for (int col = 0; col < kSize; ++col)
    for (int row = 0; row < kSize; ++row) {
      Sprite(e, field, (col + row) % 2 ? "square_alt" : "square", at(col), at(row), kCells);
      if ((col + 2 * row) % 3 == 0 || (row >= 3 && row <= 5 && col >= 3 && col <= 5))
        Sprite(e, field, "block", at(col), at(row), kBlocks);
      // ColourAt looks back two columns and two rows, so the loops must fill the grid in ascending
      // order.
      colours[col][row] = ColourAt(col, row, colours, seed);
      Sprite(e, field, "item_" + std::to_string(colours[col][row]), at(col), at(row), kPieces, 0, kPieceScale);
    }
  // The frame: a straight piece along every edge cell (rotation 0 stands on a
  // cell's left side), an outer corner at each corner (rotation 0: bottom right).
  for (int i = 0; i < kSize; ++i) {
    Sprite(e, field, "outline1", at(0) - kEdge, at(i), kFrame, 0);
    Sprite(e, field, "outline1", at(kSize - 1) + kEdge, at(i), kFrame, 180);
    Sprite(e, field, "outline1", at(i), at(0) - kEdge, kFrame, 90);
    Sprite(e, field, "outline1", at(i), at(kSize - 1) + kEdge, kFrame, -90);
  }
  Sprite(e, field, "outline3", at(kSize - 1) + kCorner, at(0) - kCorner, kFrame, 0);
  Sprite(e, field, "outline3", at(kSize - 1) + kCorner, at(kSize - 1) + kCorner, kFrame, 90);
  Sprite(e, field, "outline3", at(0) - kCorner, at(kSize - 1) + kCorner, kFrame, 180);
  Sprite(e, field, "outline3", at(0) - kCorner, at(0) - kCorner, kFrame, 270);
  return field;
}
