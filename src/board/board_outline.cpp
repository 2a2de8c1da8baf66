// The frame around the board: straight edges and outer corners along the
// board's rim, inner corners and edges around holes, and outer corners where
// holes meet diagonally inside the board. Every piece hangs under the cell it
// was made for, positioned in that cell's units.
#include <string>
#include <tuple>

#include "board/square.h"
#include "board/board.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace {

constexpr int kOutlineOrder = 1;    // above the cells, under the pieces
constexpr float kEdgeOffset = 0.425f;   // an edge piece sits this far outside its cell's centre
constexpr float kCornerOffset = 0.015f; // a corner piece, diagonally outward
constexpr float kHoleEdgeOffset = 0.395f;  // a hole's edge piece, toward the cell beside it

void Shape(engine::GameObject* piece, const std::string& picture, float rotation, float x, float y) {
  if (!piece) return;
  if (auto* r = piece->GetComponent<engine::SpriteRenderer>()) r->sprite = picture;
  piece->transform().localRotation = rotation;
  piece->transform().localPosition = {x, y, 0};
}

}  // namespace

engine::GameObject* Board::CreateOutline(Square* square) {
  if (!square) return nullptr;
  auto& e = engine::Engine::Get();
  engine::GameObject* piece = e.CreateObject("outline");
  piece->transform().SetParent(square->gameObject());
  piece->transform().localPosition = {0, 0, 0};
  piece->AddComponent<engine::SpriteRenderer>(outline1, kOutlineOrder);
  return piece;
}

void Board::GenerateOutline() {
  const int C = maxCols;
  const int R = maxRows;
  for (int row = 0; row < R; ++row) SetOutline(0, row, 0);
  for (int col = 0; col < C; ++col) SetOutline(col, R - 1, 90);
  for (int row = R - 1; row >= 0; --row) SetOutline(C - 1, row, 180);
  for (int col = C - 1; col >= 0; --col) SetOutline(col, 0, 270);
  for (int row = 1; row < R - 1; ++row)
    for (int col = 1; col < C - 1; ++col) SetOutline(col, row, 0);
}

void Board::SetOutline(int col, int row, float zRot) {
  Square* square = GetSquare(col, row, true);
  if (!square) return;
  // Beyond the board's edge the lookup gives the nearest edge cell.
  auto hole = [this](int c, int r) {
    const Square* s = GetSquare(c, r, true);
    return s && s->IsNone();
  };
  auto cell = [this](int c, int r) {
    const Square* s = GetSquare(c, r, true);
    return s && !s->IsNone();
  };
  const int C = maxCols;
  const int R = maxRows;

  if (square->IsNone()) {
    // Around a hole: inner corners where two cells meet at it, else straight edges.
    const bool left = cell(col - 1, row), right = cell(col + 1, row);
    const bool up = cell(col, row - 1), down = cell(col, row + 1);
    bool corner = false;
    for (auto [a, b, rotation] : {std::tuple{left, up, 0.0f}, std::tuple{right, down, 180.0f},
                                  std::tuple{right, up, 270.0f}, std::tuple{left, down, 90.0f}}) {
      if (!a || !b) continue;
      Shape(CreateOutline(square), outline2, rotation, 0, 0);
      corner = true;
    }
    if (corner) return;
    // The straight picture's band lies off its centre, on the side its turn points to,
    // so each piece is turned toward the cell it borders (as the rim's pieces are turned
    // outward): with one turn for both sides, the band of the upper and right edges
    // would lie inside the hole.
    if (up) Shape(CreateOutline(square), outline1, 270, 0, kHoleEdgeOffset);
    if (down) Shape(CreateOutline(square), outline1, 90, 0, -kHoleEdgeOffset);
    if (left) Shape(CreateOutline(square), outline1, 0, -kHoleEdgeOffset, 0);
    if (right) Shape(CreateOutline(square), outline1, 180, kHoleEdgeOffset, 0);
    return;
  }

  if (col == 0 || row == 0 || col == C - 1 || row == R - 1) {
    // The board's rim: an edge piece on the side given by the angle, a corner piece in a corner.
    engine::GameObject* piece = CreateOutline(square);
    float x = 0, y = 0;
    if (zRot == 0) x = -kEdgeOffset;
    else if (zRot == 90) y = -kEdgeOffset;
    else if (zRot == 180) x = kEdgeOffset;
    else if (zRot == 270) y = kEdgeOffset;
    Shape(piece, outline1, zRot, x, y);
    const float k = kCornerOffset;
    if (col == 0 && row == 0) Shape(piece, outline3, 180, -k, k);
    if (col == C - 1 && row == 0) Shape(piece, outline3, 90, k, k);
    if (col == 0 && row == R - 1) Shape(piece, outline3, -90, -k, -k);
    if (col == C - 1 && row == R - 1) Shape(piece, outline3, 0, k, -k);
    return;
  }

  // Inside the board: an outer corner where the cell borders three holes diagonally.
  const float k = kCornerOffset;
  if (hole(col - 1, row - 1) && hole(col, row - 1) && hole(col - 1, row))
    Shape(CreateOutline(square), outline3, 180, -k, k);
  if (hole(col + 1, row - 1) && hole(col, row - 1) && hole(col + 1, row))
    Shape(CreateOutline(square), outline3, 90, k, k);
  if (hole(col - 1, row + 1) && hole(col, row + 1) && hole(col - 1, row))
    Shape(CreateOutline(square), outline3, 270, -k, -k);
  if (hole(col + 1, row + 1) && hole(col, row + 1) && hole(col + 1, row))
    Shape(CreateOutline(square), outline3, 0, k, -k);
}
