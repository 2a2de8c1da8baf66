/*
 * Turns text grids into board state for tests. Squares, bare pieces and the controller's square
 * array are built first; the bare pieces can then be swapped for template ones, and last come
 * colours and kinds, so painting belongs after any swap. A separate path fills only the level-file
 * table and leaves the square array full of nulls. Both paths store cells row by row, at col + row
 * * columns.
 */
#include "support/board_fixture.h"

#include <sstream>

#include "pieces/cell_search.h"
#include "platform/collider2d.h"
#include "platform/engine.h"

// Only the combined index is checked, so `col` must stay below `cols`: with 3 columns, At(3, 0) is
// index 3, the first cell of row 1. An index past the last cell throws std::out_of_range.
Square* HandBoard::At(int col, int row) const { return cells.at(static_cast<size_t>(col + row * cols)); }
Item* HandBoard::PieceAt(int col, int row) const { return At(col, row)->item.get(); }

HandBoard BuildHandBoard(LevelManager& lm, const std::vector<std::string>& rows) {
  auto& e = engine::Engine::Get();
  HandBoard board;
  lm.maxRows = static_cast<int>(rows.size());
  // The first row sets the width. Later rows must be at least that long, since their characters
  // are read unchecked; anything beyond the width is ignored.
  lm.maxCols = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  board.cols = lm.maxCols;
  lm.squaresArray.assign(static_cast<size_t>(lm.maxCols * lm.maxRows), nullptr);
  engine::GameObject* field = lm.GameField ? lm.GameField.get() : nullptr;
  for (int r = 0; r < lm.maxRows; ++r) {
    for (int c = 0; c < lm.maxCols; ++c) {
      const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
      auto* cellObject = e.CreateObject("Square", field);
      // Row 0 is the top row and y falls as rows go down: row 2 sits at -2 * squareHeight.
      cellObject->transform().localPosition = {lm.squareWidth * c, -lm.squareHeight * r, 0};
      auto* sq = cellObject->AddComponent<Square>();
      sq->board = &lm;
      sq->col = c;
      sq->row = r;
      switch (ch) {
        case 'o': sq->type = SquareTypes::NONE; break;
        case 'B': sq->type = SquareTypes::BLOCK; break;
        case 'W': sq->type = SquareTypes::WIREBLOCK; break;
        case 'S': sq->type = SquareTypes::SOLIDBLOCK; break;
        case 'U': sq->type = SquareTypes::UNDESTROYABLE; break;
        case 'T': sq->type = SquareTypes::THRIVING; break;
        default: sq->type = SquareTypes::EMPTY; break;
      }
      // Only these two get a layer object here; 'S', 'U' and 'T' have just their type until
      // UseGamePieces adds one.
      if (ch == 'B' || ch == 'W') sq->block.push_back(e.CreateObject(ch == 'B' ? "block" : "wire", cellObject));
      lm.squaresArray[static_cast<size_t>(c + r * lm.maxCols)] = sq;
      board.cells.push_back(sq);
      if (ch == '.' || ch == 'B' || ch == 'W') {
        auto* pieceObject = e.CreateObject("Item", field);
        pieceObject->transform().localPosition = cellObject->transform().localPosition + engine::Vector3{0, 0, -0.2f};
        auto* collider = pieceObject->AddComponent<engine::Collider2D>();
        collider->shape = engine::Collider2D::Shape::Circle;
        collider->radius = 0.5f;
        auto* item = pieceObject->AddComponent<Item>();
        // Piece and square point at each other, so code that moves or removes a piece must keep
        // both sides in step.
        item->square = sq;
        sq->item = item;
      }
    }
  }
  return board;
}

void UseGamePieces(HandBoard& board) {
  auto& e = engine::Engine::Get();
  for (Square* s : board.cells) {
    // Cells without a piece are passed over, so holes and bare cells stay as drawn. The old
    // reference is dropped before GenItem runs, so it meets a square with no piece.
    if (Item* bare = s->item.get()) {
      e.Destroy(bare->gameObject());
      s->item.reset();
      GenItem(*s, false);
    }
    // Each call appends another layer, so call this once per board.
    if (s->type == SquareTypes::SOLIDBLOCK || s->type == SquareTypes::THRIVING || s->type == SquareTypes::UNDESTROYABLE)
      s->block.emplace_back(e.CreateObject("layer", s->gameObject()));
  }
}

void PaintPieces(HandBoard& b, const std::vector<std::string>& rows) {
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c) {
      // The grid may be smaller than the board, and the pieces it doesn't cover keep their look,
      // but it must not be larger.
      Item* i = b.PieceAt(c, r);
      if (!i) continue;
      const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
      auto kind = [i](ItemsTypes t, int colour) {
        i->COLOR = colour;
        i->currentType = i->debugType = t;
      };
      if (ch >= '0' && ch <= '5') kind(ItemsTypes::NONE, ch - '0');
      else if (ch == 'B') kind(ItemsTypes::BOMB, kBombColor);
      else if (ch == 'I') kind(ItemsTypes::INGREDIENT, kIngredientColorBase + 1);
      else if (ch == 'H') kind(ItemsTypes::HORIZONTAL_STRIPPED, 0);
      else if (ch == 'V') kind(ItemsTypes::VERTICAL_STRIPPED, 0);
      else if (ch == 'P') kind(ItemsTypes::PACKAGE, 0);
    }
}

void SetCellTable(LevelManager& lm, const std::vector<std::string>& rows) {
  std::vector<std::vector<std::string>> codes;
  for (const std::string& row : rows) {
    // Codes are split on any whitespace, so extra spaces used to align columns do no harm.
    std::istringstream in(row);
    codes.emplace_back();
    for (std::string code; in >> code;) codes.back().push_back(code);
  }
  lm.maxRows = static_cast<int>(codes.size());
  lm.maxCols = codes.empty() ? 0 : static_cast<int>(codes[0].size());
  const size_t cells = static_cast<size_t>(lm.maxCols) * static_cast<size_t>(lm.maxRows);
  lm.squaresArray.assign(cells, nullptr);
  lm.levelSquaresFile.assign(cells, SquareBlocks{});
  // Cells missing from a short row keep the default record, and codes beyond the first row's width
  // are dropped.
  for (size_t r = 0; r < codes.size(); ++r)
    for (size_t c = 0; c < codes[r].size() && c < static_cast<size_t>(lm.maxCols); ++c) {
      SquareBlocks& record = lm.levelSquaresFile[r * static_cast<size_t>(lm.maxCols) + c];
      // Each code needs two digits, block then obstacle: "14" gives block 1 and obstacle 4.
      record.block = static_cast<SquareTypes>(codes[r][c][0] - '0');
      record.obstacle = static_cast<SquareTypes>(codes[r][c][1] - '0');
    }
}
