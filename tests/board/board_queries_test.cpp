// Cell lookups, neighbours and the board-wide queries on hand-made boards.
#include <algorithm>
#include <set>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"
#include "support/board_fixture.h"
#include "support/test_support.h"

// Small boards are drawn as rows of characters, and the answers of the controller and its squares
// are compared with cells looked up by column and row. SetUp creates the controller first, because
// Build lays every board into it. Queries return raw pointers, so the tests compare identity and,
// for vectors, order as well. Some tests alter pieces by hand after Build to reach states the
// characters do not give.
class BoardQueriesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* o = E().CreateObject("LevelManager");
    lm_ = o->AddComponent<LevelManager>();
    // Both statics point at this test's controller, so code that reaches it through them sees the
    // same board as lm_.
    LevelManager::THIS = LevelManager::Instance = lm_;
  }
  HandBoard Build(const std::vector<std::string>& rows) { return BuildHandBoard(*lm_, rows); }
  LevelManager* lm_ = nullptr;
};

TEST_F(BoardQueriesTest, GetSquareClampsOnlyWhenSafe) {
  HandBoard b = Build({"....", "....", "...."});  // 4 x 3
  struct Case { int col, row; bool safe; int wantCol, wantRow; };  // wantCol -1: none
  // Without the flag a coordinate outside the board gives null. With it, column and row are
  // clamped separately: (7, 2) becomes (3, 2), and (1, 99) becomes (1, 2).
  const Case cases[] = {
      {-1, 0, false, -1, 0}, {0, 3, false, -1, 0}, {4, 0, false, -1, 0}, {0, -1, false, -1, 0},
      {2, 1, false, 2, 1},   {-1, -1, true, 0, 0}, {4 + 3, 2, true, 3, 2}, {1, 99, true, 1, 2},
  };
  for (const Case& c : cases) {
    Square* s = lm_->GetSquare(c.col, c.row, c.safe);
    if (c.wantCol < 0) {
      EXPECT_EQ(s, nullptr) << c.col << "," << c.row;
    } else {
      EXPECT_EQ(s, b.At(c.wantCol, c.wantRow)) << c.col << "," << c.row << " safe " << c.safe;
    }
  }
}

TEST_F(BoardQueriesTest, NeighboursAtEveryEdge) {
  HandBoard b = Build({"...", "...", "..."});
  // Two opposite corners cover all four edges. Passing true gives back the starting cell itself,
  // so a non-null result does not prove that there is a neighbour.
  Square* corner = b.At(0, 0);
  Square* farCorner = b.At(2, 2);
  EXPECT_EQ(corner->GetNeighborLeft(), nullptr);
  EXPECT_EQ(corner->GetNeighborLeft(true), corner);
  EXPECT_EQ(corner->GetNeighborTop(), nullptr);
  EXPECT_EQ(corner->GetNeighborTop(true), corner);
  EXPECT_EQ(farCorner->GetNeighborRight(), nullptr);
  EXPECT_EQ(farCorner->GetNeighborRight(true), farCorner);
  EXPECT_EQ(farCorner->GetNeighborBottom(), nullptr);
  EXPECT_EQ(farCorner->GetNeighborBottom(true), farCorner);
  EXPECT_EQ(corner->GetNeighborRight(), b.At(1, 0));
  EXPECT_EQ(corner->GetNeighborBottom(), b.At(0, 1));
  EXPECT_EQ(b.At(1, 1)->GetNeighborTop(), b.At(1, 0));
  EXPECT_EQ(b.At(1, 1)->GetNeighborLeft(), b.At(0, 1));
}

TEST_F(BoardQueriesTest, AllNeighboursInOrderBottomTopLeftRightWithHoles) {
  HandBoard b = Build({".o.", "...", "..."});
  // The hole at (1, 0) is still listed; what drops out is a neighbour off the board, which leaves
  // a corner with two entries.
  EXPECT_EQ(b.At(0, 0)->GetAllNeghbors(), (std::vector<Square*>{b.At(0, 1), b.At(1, 0)}));
  EXPECT_EQ(b.At(2, 2)->GetAllNeghbors(), (std::vector<Square*>{b.At(2, 1), b.At(1, 2)}));
  EXPECT_EQ(b.At(1, 1)->GetAllNeghbors(), (std::vector<Square*>{b.At(1, 2), b.At(1, 0), b.At(0, 1), b.At(2, 1)}));
}

TEST_F(BoardQueriesTest, PredicatesOfEachKind) {
  HandBoard b = Build({"._oBWSUT"});
  struct Case { int col; bool into, out, obstacle, none; };
  // Each col is an index into the string above. W is the one kind that refuses to let a piece out,
  // and U blocks entry without counting as a destroyable obstacle.
  const Case cases[] = {
      {0, true, true, false, false},  {1, true, true, false, false},  {2, false, true, false, true},
      {3, true, true, false, false},  {4, true, false, false, false}, {5, false, true, true, false},
      {6, false, true, false, false}, {7, false, true, true, false},
  };
  for (const Case& c : cases) {
    Square* s = b.At(c.col, 0);
    EXPECT_EQ(s->CanGoInto(), c.into) << c.col;
    EXPECT_EQ(s->CanGoOut(), c.out) << c.col;
    EXPECT_EQ(s->IsHaveDestroybleObstacle(), c.obstacle) << c.col;
    EXPECT_EQ(s->IsNone(), c.none) << c.col;
  }
  b.At(0, 0)->type = static_cast<SquareTypes>(9);  // kinds past the known ones hold pieces
  EXPECT_TRUE(b.At(0, 0)->CanGoInto());
}

TEST_F(BoardQueriesTest, SolidAboveLooksUpTheWholeColumn) {
  HandBoard b = Build({"U.W", "...", "..S", "..."});
  EXPECT_TRUE(b.At(0, 3)->IsHaveSolidAbove()) << "plain cells between do not hide the block";
  EXPECT_TRUE(b.At(0, 0)->IsHaveSolidAbove()) << "the cell itself counts";
  EXPECT_FALSE(b.At(1, 3)->IsHaveSolidAbove());
  // The S in row 2 lies below this cell, so the upward search does not meet it; from (2, 3) it
  // does.
  EXPECT_FALSE(b.At(2, 1)->IsHaveSolidAbove()) << "a wire is not solid";
  EXPECT_TRUE(b.At(2, 3)->IsHaveSolidAbove());
}

TEST_F(BoardQueriesTest, RowsColumnsAndObstacles) {
  HandBoard b = Build({".S._", "T...", ".o.S"});
  std::vector<Item*> row0 = lm_->GetRow(0);
  // There is one entry per column, null for both the S and the pieceless '_', so an index in the
  // result is still a column number.
  EXPECT_EQ(row0, (std::vector<Item*>{b.PieceAt(0, 0), nullptr, b.PieceAt(2, 0), nullptr}));
  EXPECT_EQ(lm_->GetRow(-5), row0) << "the row is clamped";
  EXPECT_EQ(lm_->GetColumn(1), (std::vector<Item*>{nullptr, b.PieceAt(1, 1), nullptr}));
  EXPECT_EQ(lm_->GetColumn(99), lm_->GetColumn(3));
  EXPECT_EQ(lm_->GetRowSquaresObstacles(0), (std::vector<Square*>{b.At(1, 0)}));
  EXPECT_EQ(lm_->GetColumnSquaresObstacles(0), (std::vector<Square*>{b.At(0, 1)}));
  EXPECT_EQ(lm_->GetColumnSquaresObstacles(3), (std::vector<Square*>{b.At(3, 2)}));
  // Cells run row by row with nulls kept: index 4 is the T at (0, 1), and index 5 is column 1 of
  // row 1.
  EXPECT_EQ(lm_->GetItems().size(), 12u);
  EXPECT_EQ(lm_->GetItems()[4], nullptr);
  EXPECT_EQ(lm_->GetItems()[5], b.PieceAt(1, 1));
}

TEST_F(BoardQueriesTest, ItemsAroundRepeatCellsAtTheEdge) {
  HandBoard b = Build({"...", "...", "..."});
  std::vector<Item*> around = lm_->GetItemsAround(*b.At(0, 0));
  ASSERT_EQ(around.size(), 9u);
  // Clamping turns columns -1, 0, 1 into 0, 0, 1, and rows likewise, so the corner piece appears 2
  // x 2 = 4 times among the nine.
  EXPECT_EQ(std::count(around.begin(), around.end(), b.PieceAt(0, 0)), 4);
  std::vector<Item*> centre = lm_->GetItemsAround(*b.At(1, 1));
  EXPECT_EQ(std::set<Item*>(centre.begin(), centre.end()).size(), 9u);
  EXPECT_EQ(centre[0], b.PieceAt(0, 0));
  EXPECT_EQ(centre[8], b.PieceAt(2, 2));
}

TEST_F(BoardQueriesTest, BottomRowSkipsHoles) {
  HandBoard b = Build({"...o", "...o", "..oo"});
  // The lowest cell that is not a hole is taken per column: row 1 in column 2, and no entry for
  // column 3, which is all holes.
  EXPECT_EQ(lm_->GetBottomRow(), (std::vector<Square*>{b.At(0, 2), b.At(1, 2), b.At(2, 1)}));
}

TEST_F(BoardQueriesTest, SpecialPiecesAndIngredientsAmongLivePieces) {
  HandBoard b = Build({"...."});
  // The argument of GetIngredients is a goal slot. Slot 0 names Ingredient2, which matches COLOR
  // 1002 and leaves the 1001 piece out.
  lm_->ingrTarget = {Ingredients::Ingredient2, Ingredients::None};
  b.PieceAt(0, 0)->currentType = ItemsTypes::INGREDIENT;
  b.PieceAt(0, 0)->COLOR = 1002;
  b.PieceAt(1, 0)->currentType = ItemsTypes::INGREDIENT;
  b.PieceAt(1, 0)->COLOR = 1001;
  b.PieceAt(2, 0)->currentType = ItemsTypes::PACKAGE;
  EXPECT_EQ(lm_->GetIngredients(0), (std::vector<Item*>{b.PieceAt(0, 0)}));
  EXPECT_EQ(lm_->GetAllExtaItems().size(), 3u);
  E().Destroy(b.PieceAt(2, 0)->gameObject());
  // The frame lets the destruction take effect before the live pieces are counted again.
  RunFrames(1);
  EXPECT_EQ(lm_->GetAllExtaItems().size(), 2u);
}

TEST_F(BoardQueriesTest, RandomItemsAreDistinctPlainPieces) {
  HandBoard b = Build({"......"});
  // Three pieces are ruled out in three ways: already special, about to become special, and being
  // destroyed. Asking for five then gives the three left, without repeats.
  b.PieceAt(0, 0)->currentType = ItemsTypes::PACKAGE;
  b.PieceAt(1, 0)->nextType = ItemsTypes::BOMB;
  b.PieceAt(2, 0)->destroying = true;
  std::set<Item*> plain{b.PieceAt(3, 0), b.PieceAt(4, 0), b.PieceAt(5, 0)};
  std::vector<Item*> five = lm_->GetRandomItems(5);
  EXPECT_EQ(five.size(), 3u);
  EXPECT_EQ(std::set<Item*>(five.begin(), five.end()), plain);
  std::vector<Item*> two = lm_->GetRandomItems(2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0], two[1]);
  EXPECT_TRUE(plain.count(two[0]) && plain.count(two[1]));
  EXPECT_TRUE(lm_->GetRandomItems(0).empty());
  for (Item* i : plain) i->destroying = true;
  EXPECT_TRUE(lm_->GetRandomItems(5).empty());
}

TEST_F(BoardQueriesTest, RandomItemsReplayForASeed) {
  // Seeding right before the draw makes the result depend on the seed alone. Columns are kept in
  // pick order, so the order must replay too.
  auto pick = [this](uint64_t seed) {
    E().random.Seed(seed);
    std::vector<int> cols;
    for (Item* i : lm_->GetRandomItems(4)) cols.push_back(i->square->col);
    return cols;
  };
  Build({"........"});
  EXPECT_EQ(pick(7), pick(7));
  // Four ordered picks from eight give 1680 outcomes, so two seeds rarely agree, but a change in
  // how numbers are drawn could make this pair coincide.
  EXPECT_NE(pick(7), pick(8));
}
