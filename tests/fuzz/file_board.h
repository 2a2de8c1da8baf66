#pragma once
// A board that only reads level files: nothing is ever built on it, so no piece or layer goes.
#include "board/board.h"

struct FileBoard : Board {
  virtual ~FileBoard() = default;
  void FadeOutPiece(Square&) override {}
  void OnLayerBroken(Square&, SquareTypes, engine::GameObject*, engine::Vector3) override {}
};
