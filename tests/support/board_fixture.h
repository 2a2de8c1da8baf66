#pragma once
// Builds a small board by hand from a text grid, for tests of the board's
// queries and of the controller's input. One character a cell:
//   '.' plain cell with a piece     '_' plain cell without a piece
//   'o' hole                        'B' block layer with a piece
//   'W' wire with a piece           'S' solid block
//   'U' undestroyable block         'T' thriving block
// Pieces get colour 0, kind NONE, and a circle collider for the pointer.
#include <string>
#include <vector>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"

struct HandBoard {
  std::vector<Square*> cells;
  Square* At(int col, int row) const;
  Item* PieceAt(int col, int row) const;
  int cols = 0;
};

HandBoard BuildHandBoard(LevelManager& lm, const std::vector<std::string>& rows);

/// Gives the board real game pieces, made from the piece template, in place of the bare
/// ones, and gives solid, thriving and undestroyable cells a layer, as a played level has.
/// The new pieces start (and draw a colour) in the next frame; paint them after it.
void UseGamePieces(HandBoard& board);

/// Sets the pieces' colours and kinds, one character a piece: '0'…'5' plain colours,
/// 'H'/'V' striped and 'P' package of colour 0, 'B' colour bomb, 'I' ingredient 1;
/// any other character leaves the piece as it is.
void PaintPieces(HandBoard& board, const std::vector<std::string>& rows);

/// Puts rows of level-file cell codes ("10 20 14", one string a row) in the controller's
/// cell table and board size, as SIZE and grid lines would, leaving the rest of the loaded
/// level as it is: for boards too small to be a playable level of their own.
void SetCellTable(LevelManager& lm, const std::vector<std::string>& rows);
