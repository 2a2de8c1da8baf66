// Obstacle damage: every kind of cell taking its hits and paying for them, the
// hits a cleared piece passes to the solid and thriving blocks beside it, the
// blocks a striped line breaks, wires that let their piece go, and a spreading
// thriving block taking a piece's cell.
#include <string>
#include <tuple>
#include <vector>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "support/board_fixture.h"
#include "support/test_support.h"

namespace {

constexpr int kLevel = 90;

/// A level of one row per string, cell codes separated by spaces as in the level files.
std::string LevelText(const std::vector<std::string>& rows) {
  const int cols = rows.empty() ? 0 : static_cast<int>((rows[0].size() + 1) / 3);
  std::string text = "MODE 0\nSIZE " + std::to_string(cols) + "/" + std::to_string(rows.size()) +
                     "\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100/200/300\nCOLLECT SCORE 500\n";
  for (const auto& r : rows) text += r + "\n";
  return text;
}

}  // namespace

class ObstacleDamageTest : public BoardTest {
 protected:
  /// Builds the level's cells and layers as a level start does, fills it with pieces, and
  /// lets them settle.
  void Build(const std::vector<std::string>& rows) {
    LM().StopAllRoutines();
    ShowBoardView();  // the last board goes
    // A playable level, then the cells under test, which may be too few to play on.
    PutLevel(kLevel, LevelText({"10 10 10", "10 10 10"}));
    ASSERT_TRUE(LM().LoadDataFromLocal(kLevel)) << LM().lastLoadError.reason;
    SetCellTable(LM(), rows);
    LM().GenerateLevel();
    LM().GenerateNewItems(false);
    RunGame(0.3);
    LevelManager::Score = 0;
    LM().TargetBlocks = 0;
    LM().thrivingBlockDestroyed = false;
  }
  Square* Cell(int col, int row) { return LM().GetSquare(col, row); }
  void RunGame(double seconds) {
    const double end = E().time.time() + seconds;
    while (E().time.time() < end) RunFrames(1);
  }
};

TEST_F(ObstacleDamageTest, EveryKindOfCellTakesItsHits) {
  struct After {
    SquareTypes type;
    size_t layers;
    int score;         // points since the first hit
    int targetBlocks;  // change of the blocks goal
  };
  struct Case {
    const char* name;
    const char* code;
    std::vector<After> hits;
  };
  using T = SquareTypes;
  const Case cases[] = {
      {"a block layer", "20", {{T::EMPTY, 0, 100, -1}, {T::EMPTY, 0, 100, -1}}},
      {"a double block takes two hits", "50", {{T::BLOCK, 1, 100, -1}, {T::EMPTY, 0, 200, -2}, {T::EMPTY, 0, 200, -2}}},
      {"a wire", "13", {{T::EMPTY, 0, 100, 0}}},
      {"a wire over a block layer", "23", {{T::BLOCK, 1, 100, 0}, {T::EMPTY, 0, 200, -1}}},
      {"a solid block", "14", {{T::EMPTY, 0, 100, 0}}},
      {"a thriving block", "17", {{T::EMPTY, 0, 100, 0}}},
      {"an undestroyable block never goes", "16", {{T::UNDESTROYABLE, 1, 0, 0}, {T::UNDESTROYABLE, 1, 0, 0}}},
      {"an undestroyable block over a block layer", "26", {{T::UNDESTROYABLE, 2, 0, 0}}},
      {"a plain cell", "10", {{T::EMPTY, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    Build({std::string(c.code)});
    Square* cell = Cell(0, 0);
    std::vector<engine::ObjRef> layers(cell->block.begin(), cell->block.end());
    for (size_t h = 0; h < c.hits.size(); ++h) {
      cell->DestroyBlock();
      const After& want = c.hits[h];
      EXPECT_EQ(cell->type, want.type) << c.name << ", hit " << h + 1;
      EXPECT_EQ(cell->block.size(), want.layers) << c.name << ", hit " << h + 1;
      EXPECT_EQ(LevelManager::Score, want.score) << c.name << ", hit " << h + 1;
      EXPECT_EQ(LM().TargetBlocks, want.targetBlocks) << c.name << ", hit " << h + 1;
    }
    EXPECT_EQ(LM().thrivingBlockDestroyed, std::string(c.code) == "17") << c.name;
    // A removed layer stays a moment (hidden at once if it is a block layer), then goes.
    const size_t removed = layers.size() - cell->block.size();
    for (size_t k = layers.size() - removed; k < layers.size(); ++k)
      if (layers[k]->name == "Block") {
        EXPECT_FALSE(layers[k]->activeSelf()) << c.name;
      }
    RunGame(1.4);
    for (size_t k = layers.size() - removed; k < layers.size(); ++k) EXPECT_TRUE(layers[k]) << c.name;
    RunGame(0.2);
    for (size_t k = 0; k < layers.size(); ++k)
      EXPECT_EQ(static_cast<bool>(layers[k]), k < layers.size() - removed) << c.name << ", layer " << k;
  }
}

TEST_F(ObstacleDamageTest, ADoubleBlockShowsTheSingleBlockAfterItsFirstHitAndNothingAfterItsSecond) {
  Build({"50"});
  Square* cell = Cell(0, 0);
  // The picture in front: the shown layer drawn last.
  auto shown = [&] {
    const engine::SpriteRenderer* front = nullptr;
    for (const engine::ObjRef& layer : cell->block)
      if (layer && layer->activeInHierarchy())
        if (auto* r = layer->GetComponent<engine::SpriteRenderer>(); r && (!front || r->sortingOrder >= front->sortingOrder))
          front = r;
    return front ? front->sprite : std::string("nothing");
  };
  EXPECT_EQ(shown(), LM().doubleBlock);
  cell->DestroyBlock();
  EXPECT_EQ(shown(), "block") << "the first hit takes the double layer off";
  cell->DestroyBlock();
  EXPECT_EQ(shown(), "nothing");
}

TEST_F(ObstacleDamageTest, ACellPassesItsHitToTheSolidAndThrivingBlocksBesideIt) {
  for (const char* centre : {"10", "20", "13"}) {
    Build({"14 14 10", "17 " + std::string(centre) + " 16", "10 14 10"});
    Cell(1, 1)->DestroyBlock();
    EXPECT_EQ(Cell(1, 0)->type, SquareTypes::EMPTY) << centre;
    EXPECT_EQ(Cell(0, 1)->type, SquareTypes::EMPTY) << centre;
    EXPECT_EQ(Cell(1, 2)->type, SquareTypes::EMPTY) << centre;
    EXPECT_EQ(Cell(2, 1)->type, SquareTypes::UNDESTROYABLE) << centre;
    EXPECT_EQ(Cell(0, 0)->type, SquareTypes::SOLIDBLOCK) << centre << ": a diagonal neighbour is not hit";
    const int own = std::string(centre) == "10" ? 0 : 100;
    EXPECT_EQ(LevelManager::Score, 300 + own) << centre;
    // Hit again, it finds nothing left to break beside it.
    Cell(1, 1)->DestroyBlock();
    EXPECT_EQ(Cell(0, 0)->type, SquareTypes::SOLIDBLOCK) << centre;
    EXPECT_EQ(LevelManager::Score, 300 + own) << centre;
  }
}

TEST_F(ObstacleDamageTest, ClearingAPieceHitsItsCellAndTheBlocksBesideItOnceItsAnimationEnds) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // the piece cleared is at (1, 0)
    SquareTypes pieceCell;          // what its cell becomes
    SquareTypes beside;             // what (2, 0) becomes
    int score;
  };
  const Case cases[] = {
      {"a wire lets its cell go", {"10 13 10"}, SquareTypes::EMPTY, SquareTypes::EMPTY, 110},
      {"a wire over a block leaves the block", {"10 23 10"}, SquareTypes::BLOCK, SquareTypes::EMPTY, 110},
      {"a solid block beside it breaks", {"10 10 14"}, SquareTypes::EMPTY, SquareTypes::EMPTY, 110},
      {"a thriving block beside it breaks", {"10 20 17"}, SquareTypes::EMPTY, SquareTypes::EMPTY, 210},
  };
  for (const Case& c : cases) {
    Build(c.rows);
    Item* piece = Cell(1, 0)->item.get();
    ASSERT_NE(piece, nullptr) << c.name;
    const SquareTypes before = Cell(1, 0)->type;
    const SquareTypes besideBefore = Cell(2, 0)->type;
    piece->DestroyItem(true, false);
    EXPECT_EQ(Cell(1, 0)->type, before) << c.name << ": not before its animation ends";
    EXPECT_EQ(Cell(2, 0)->type, besideBefore) << c.name;
    RunGame(0.5);
    EXPECT_EQ(Cell(1, 0)->type, c.pieceCell) << c.name;
    EXPECT_EQ(Cell(2, 0)->type, c.beside) << c.name;
    EXPECT_EQ(LevelManager::Score, c.score) << c.name;
    EXPECT_TRUE(Cell(1, 0)->CanGoOut()) << c.name << ": its next piece can be swapped";
  }
}

TEST_F(ObstacleDamageTest, AStripedLineBreaksTheSolidAndThrivingBlocksOfItsOwnLineAtOnce) {
  struct Case {
    ItemsTypes kind;
    std::vector<std::string> rows;  // the striped piece is at (0, 1)
    std::vector<std::pair<int, int>> broken, kept;
  };
  const Case cases[] = {
      {ItemsTypes::HORIZONTAL_STRIPPED,
       {"10 10 10 10 10", "10 10 14 10 17", "10 10 10 10 10", "10 10 14 10 17"},
       {{2, 1}, {4, 1}}, {{2, 3}, {4, 3}}},
      {ItemsTypes::VERTICAL_STRIPPED,
       {"10 10 10", "10 10 10", "14 10 10", "10 10 10", "17 10 14"},
       {{0, 2}, {0, 4}}, {{2, 4}}},
  };
  for (const Case& c : cases) {
    Build(c.rows);
    Item* striped = Cell(0, 1)->item.get();
    striped->currentType = striped->debugType = c.kind;
    striped->DestroyItem(true, false);
    for (auto [col, row] : c.broken) EXPECT_EQ(Cell(col, row)->type, SquareTypes::EMPTY) << col << "," << row;
    RunGame(0.5);  // the cleared pieces' own hits
    for (auto [col, row] : c.kept) EXPECT_NE(Cell(col, row)->type, SquareTypes::EMPTY) << col << "," << row;
  }
}

TEST_F(ObstacleDamageTest, ASpreadingThrivingBlockTakesThePieceAwayWithoutClearingIt) {
  Build({"10 10 10"});
  Square* cell = Cell(1, 0);
  engine::Ref<Item> piece = cell->item;
  LM().CreateObstacles(1, 0, cell, SquareTypes::THRIVING);
  EXPECT_EQ(cell->type, SquareTypes::THRIVING);
  EXPECT_FALSE(cell->item);
  ASSERT_TRUE(piece);
  EXPECT_FALSE(piece->square) << "the piece is in no cell any more";
  RunGame(1.1);
  EXPECT_FALSE(piece) << "it has faded away";
  EXPECT_EQ(cell->type, SquareTypes::THRIVING) << "its going does not break the block that took its place";
  EXPECT_FALSE(LM().thrivingBlockDestroyed);
  EXPECT_EQ(LevelManager::Score, 0);
}
