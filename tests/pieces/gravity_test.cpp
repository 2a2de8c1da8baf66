// Gravity and refill: straight falls past holes, diagonal slides below blocks,
// thriving blocks spreading, ingredients leaving, cascades and their praise, and when
// the board counts as still again.
#include <functional>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/field_checks.h"
#include "pieces/item.h"
#include "support/board_fixture.h"
#include "support/test_support.h"

class GravityTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    LM().colorLimit = 5;
    // A goal that these few moves never meet, so the level goes on.
    LM().target = Target::SCORE;
    LM().targetScore = LM().star1 = 1000000;
    LM().Limit = 99;
  }
  /// Cells from `cells`, pieces coloured from `colours` (digits; other characters keep the drawn colour).
  void Board(const std::vector<std::string>& cells, const std::vector<std::string>& colours) {
    board_ = BuildHandBoard(LM(), cells);
    // Six colour pictures, as real pieces have: the hint search tries that many colours.
    for (Square* s : board_.cells)
      if (s->item) s->item->items = {"item_0", "item_1", "item_2", "item_3", "item_4", "item_5"};
    RunFrames(1);
    for (int r = 0; r < static_cast<int>(colours.size()); ++r)
      for (int c = 0; c < static_cast<int>(colours[r].size()); ++c)
        if (Item* i = board_.PieceAt(c, r); i && colours[r][c] >= '0' && colours[r][c] <= '9')
          i->COLOR = colours[r][c] - '0';
    LM().SetGameStatus(GameState::Playing);
  }
  /// Starts a resolution and runs until the board is free again.
  void Resolve() {
    LM().SetDragBlocked(true);
    LM().FindMatches();
    for (int i = 0; i < 200 && LM().DragBlocked(); ++i) RunFor(0.1);
    ASSERT_FALSE(LM().DragBlocked()) << "the resolution never ended";
  }
  HandBoard board_;
};

TEST_F(GravityTest, PiecesFallPastHolesIntoTheFirstRealCell) {
  Board({"...", ".o.", "._.", "..."}, {"123", "3.1", "2.3", "131"});
  engine::Ref<Item> top = board_.PieceAt(1, 0);
  Resolve();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->square.get(), board_.At(1, 2)) << "it fell over the hole";
  EXPECT_NEAR(top->transform().position().y, board_.At(1, 2)->transform().position().y, 1e-4);
  EXPECT_TRUE(board_.At(1, 0)->item) << "the top cell was refilled";
  EXPECT_FALSE(board_.At(1, 1)->item) << "never a piece in a hole";
}

TEST_F(GravityTest, ACellUnderASolidBlockFillsDiagonallyDownRightFirst) {
  // (1,2) lies under the solid block: nothing falls in from above, only a slide from
  // (0,1) (down-right, tried first) or (2,1) (down-left).
  Board({"...", ".S.", "._."}, {"124", "3.1", "2.3"});
  engine::Ref<Item> left = board_.PieceAt(0, 1);
  engine::Ref<Item> right = board_.PieceAt(2, 1);
  Resolve();
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->square.get(), board_.At(1, 2)) << "the down-right slide comes first";
  EXPECT_EQ(right->square.get(), board_.At(2, 1));
  EXPECT_TRUE(board_.At(0, 1)->item) << "the cell it left was filled again from above";
}

TEST_F(GravityTest, ACellUnderASolidBlockAtTheRightEdgeFillsDownLeft) {
  Board({"..", ".S", "._"}, {"12", "3.", "4."});
  engine::Ref<Item> slider = board_.PieceAt(0, 1);
  Resolve();
  ASSERT_TRUE(slider);
  EXPECT_EQ(slider->square.get(), board_.At(1, 2));
}

TEST_F(GravityTest, AThrivingBlockSpreadsOnlyWhenNoneWasDestroyed) {
  Board({"T..", "...", "..."}, {".12", "341", "113"});  // a move left, so no reshuffle
  LM().thrivingBlockDestroyed = true;
  Resolve();
  EXPECT_EQ(board_.At(0, 1)->type, SquareTypes::EMPTY) << "a thriving block was lost: no spreading";
  EXPECT_FALSE(LM().thrivingBlockDestroyed) << "reset for the next resolution";

  Resolve();
  ASSERT_EQ(LM().gameStatus(), GameState::Playing);
  // The first thriving cell (columns from 0, rows from the bottom) takes its first plain neighbour:
  // bottom, top, left, right.
  EXPECT_EQ(board_.At(0, 1)->type, SquareTypes::THRIVING);
  EXPECT_EQ(board_.At(1, 0)->type, SquareTypes::EMPTY) << "one cell a resolution";
  RunFor(1.2);
  EXPECT_FALSE(board_.At(0, 1)->item) << "its piece faded away";
}

TEST_F(GravityTest, NothingSpreadsWithoutAPlainPieceOnAnEmptyCellBeside) {
  Board({"TB.", "o..", "..."}, {".12", ".41", "123"});
  Resolve();
  EXPECT_EQ(board_.At(1, 0)->type, SquareTypes::BLOCK) << "a block cell is not taken";
  EXPECT_EQ(board_.At(0, 1)->type, SquareTypes::NONE);
}

TEST_F(GravityTest, AnIngredientAtTheBottomLeavesTheBoard) {
  LM().target = Target::INGREDIENT;
  LM().ingrTarget = {Ingredients::Ingredient1, Ingredients::None};
  LM().ingrCountTarget = {1, 0};
  Board({"...", "...", "..."}, {"123", "231", "2.3"});
  Item* ingredient = board_.PieceAt(1, 2);
  ingredient->currentType = ingredient->debugType = ItemsTypes::INGREDIENT;
  ingredient->COLOR = 1001;
  engine::Ref<Item> gone = ingredient;
  Resolve();
  RunFor(1.5);
  EXPECT_FALSE(gone) << "the ingredient was cleared at the bottom";
  EXPECT_TRUE(board_.At(1, 2)->item) << "and its cell refilled";
  EXPECT_LE(LM().ingrCountTarget[0], 0) << "it counted for the goal";
}

TEST_F(GravityTest, ALineClearsAndTheBoardRefillsWithoutAReadyLine) {
  Board({"....", "....", "...."}, {"1112", "2343", "3424"});
  const int before = LevelManager::Score;
  Resolve();
  EXPECT_GE(LevelManager::Score, before + 30) << "three pieces at 10 points";
  EXPECT_TRUE(LM().GetMatches(FindSeparating::NONE, 3).empty());
  for (Square* s : board_.cells) EXPECT_TRUE(s->item) << s->col << "," << s->row;
}

// A clearing counts as finished when its animation ends, but its hit on the blocks beside it
// comes a step later: after the gravity sweeps of that pass, when the resolution polled at
// that moment. The cell the block leaves may lie under a piece that no refill or slide reaches.
TEST_F(GravityTest, ABlockBrokenAfterTheSweepsLetsThePieceAboveFallBeforeTheBoardIsFree) {
  // The solid block on top keeps refills out of column 0; the hole keeps slides out of (0,3).
  Board({"..", "S.", ".o", "T.", ".."}, {"12", ".3", "4.", ".1", "23"});
  engine::Ref<Item> above = board_.PieceAt(0, 2);
  LM().SetDragBlocked(true);
  LM().FindMatches();
  RunFor(0.35);  // the first pass has swept; its falls are under way
  ASSERT_TRUE(LM().DragBlocked());
  Square* block = board_.At(0, 3);
  block->block.push_back(E().CreateObject("thriving", block->gameObject()));
  block->DestroyBlock();
  ASSERT_EQ(block->type, SquareTypes::EMPTY);
  for (int i = 0; i < 100 && LM().DragBlocked(); ++i) RunFor(0.1);
  ASSERT_FALSE(LM().DragBlocked()) << "the resolution never ended";
  ASSERT_TRUE(above);
  EXPECT_EQ(above->square.get(), board_.At(0, 3)) << "it fell into the opened cell";
  const std::vector<std::string> faults = SettledFieldFaults(LM());
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// Two resolutions run at once when a colour bomb's conversion starts its own beside the swap's.
// The first to end must not free the input while the other still moves the board, nor while a
// conversion is still to be cleared.
TEST_F(GravityTest, InputStaysBlockedUntilTheLastResolutionEnds) {
  struct Case {
    const char* what;
    std::function<void(LevelManager&)> besides;  // started 0.3 s after the first resolution
  };
  const std::vector<Case> cases = {
      {"a second resolution", [](LevelManager& lm) { lm.FindMatches(); }},
      {"a colour bomb's conversion",
       [](LevelManager& lm) { lm.SetTypeByColor(4, ItemsTypes::PACKAGE); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board({"...", "...", "..."}, {"123", "234", "312"});
    LM().SetDragBlocked(true);
    LM().FindMatches();
    RunFor(0.3);
    c.besides(LM());
    int wasRunning = LM().resolutionsRunning;
    bool freedEarly = false;
    for (int i = 0; i < 2000 && (LM().DragBlocked() || LM().resolutionsRunning > 0); ++i) {
      RunFrames(1);
      // The moment one of them ends while the board is still to move: input must stay blocked.
      if (LM().resolutionsRunning < wasRunning && (LM().resolutionsRunning > 0 || LM().isBombBlastWithOtherPower))
        freedEarly = freedEarly || !LM().DragBlocked();
      wasRunning = LM().resolutionsRunning;
    }
    EXPECT_FALSE(freedEarly) << "the input was freed while the board was still to move";
    EXPECT_FALSE(LM().DragBlocked()) << "the last resolution frees it";
    const std::vector<std::string> faults = SettledFieldFaults(LM());
    EXPECT_TRUE(faults.empty()) << faults.front();
    ClearHandBoard(board_);
  }
}

// Thriving blocks that spread into the corner of a board wall in a pocket: (0,4) has a
// thriving block above it and no cell above on its other side, so no piece can ever reach it,
// and (0,5) below it is reached only by a slide from (1,4). Every piece that comes in comes
// down column 2, whose top cell sits between a 2 and a 3: with four colours its new pieces can
// only alternate 0 and 1. Fed so, each piece that slides into (0,5) lines up with the two
// beside it and is cleared, and the next one comes in behind it: as played, the cascade went
// on for good and the level never ended.
TEST_F(GravityTest, ACascadeThatWouldFeedItselfForeverEndsWithEveryReachableCellFilled) {
  LM().colorLimit = 4;
  Board({"o...", "....", "T..o", "TT_o", "_..o", "...."},
        {".203", "1312", ".20.", "....", ".11.", "0003"});
  Resolve();
  EXPECT_FALSE(board_.At(0, 4)->item) << "no piece can reach the walled-in cell";
  EXPECT_TRUE(board_.At(0, 5)->item) << "the cell a slide can fill is filled";
  EXPECT_TRUE(LM().GetMatches(FindSeparating::NONE, 3).empty());
  const std::vector<std::string> faults = SettledFieldFaults(LM());
  EXPECT_TRUE(faults.empty()) << faults.front();
}
