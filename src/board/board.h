#pragma once
// The board: the level's data, its cells in reading order, and the building of
// the cells, their layers and the outline on screen. Cells find their
// neighbours through the board they were made for.
#include <functional>
#include <string>
#include <vector>

#include "board/level_data.h"
#include "board/square.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

class Board : public LevelData {
 public:
  Board() = default;
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  std::vector<engine::Ref<Square>> squaresArray = std::vector<engine::Ref<Square>>(81);
  float squareWidth = 1.2f;
  float squareHeight = 1.2f;
  engine::Vector2 firstSquarePosition;

  engine::ObjRef GameField;  // parent of every cell, layer and piece

  // Templates (by name) and pictures (sprite names) the board is built from.
  std::string squarePrefab = "Prefabs/Square";
  std::string squareSprite1 = "square_alt";
  std::string blockPrefab = "Prefabs/Block";
  // (the obstacles' templates are their kinds' rows: board/cell_kinds.h)
  std::string doubleBlock = "block_double";
  std::string outline1 = "outline1", outline2 = "outline2", outline3 = "outline3";

  /// The one cell lookup: with `safe` the position is clamped to the board,
  /// without it a position off the board gives none.
  Square* GetSquare(int col, int row, bool safe = false) const;
  std::vector<Item*> GetRow(int row) const;
  std::vector<Item*> GetColumn(int col) const;
  std::vector<Square*> GetRowSquaresObstacles(int row) const;
  std::vector<Square*> GetColumnSquaresObstacles(int col) const;
  std::vector<Item*> GetItemsAround(const Square& square) const;
  std::vector<Item*> GetItems() const;
  std::vector<Square*> GetBottomRow() const;

  // The level file. Each returns false when the load failed (the reason is logged).
  struct LoadError {
    int line = 0;        // 1-based, counting every line of the file; 0 when no line is at fault
    std::string reason;
  };
  LoadError lastLoadError;  // the last failed load's error
  /// Told as soon as a file's STARS line is read (the score bar follows the thresholds).
  std::function<void()> onStarsRead;
  /// Level `level` (0 meaning the first).
  bool LoadStoredLevel(int level);
  bool LoadDataFromLocal(int level);
  bool ProcessGameDataFromString(const std::string& mapText);
  /// Block layers of the loaded level: 1 per cell of block digit 2, 2 per cell of digit 5.
  int CountBlockLayers() const;

  // Board construction.
  void GenerateLevel();
  void CreateSquare(int col, int row, bool chessColor);
  /// One obstacle layer on a cell: `type`, or the level file's obstacle digit when NONE.
  void CreateObstacles(int col, int row, Square* square, SquareTypes type);
  void AnimateField(engine::Vector3 pos);
  void GenerateOutline();
  void SetOutline(int col, int row, float zRot);
  engine::GameObject* CreateOutline(Square* square);

 protected:
  ~Board() = default;
  /// A spreading block takes `square`: its piece fades away without being cleared.
  virtual void FadeOutPiece(Square& square) = 0;

 public:
  /// A hit removed the top layer `layer` of `cell` (of kind `kind`, at world position `at`):
  /// the game pays its points, counts it for the goal, and plays its sound. A block layer
  /// makes no sound; it is hidden once reported.
  virtual void OnLayerBroken(Square& cell, SquareTypes kind, engine::GameObject* layer, engine::Vector3 at) = 0;
};
