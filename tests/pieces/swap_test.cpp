// The player's swap through real pointer drags: accepted and rejected swaps,
// the move count, boosters and special pieces.
#include "board/square.h"
#include "game/level_manager.h"
#include "meta/init_script.h"
#include "pieces/item.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/settings.h"
#include "rules/boost_icon.h"
#include "support/board_fixture.h"
#include "support/test_support.h"


// Each case builds a small hand-painted board, drives it with real pointer events and reads the
// result from the cells, the pieces and the level manager's counters. Board() lays out cells and
// colours and starts play, Drag() presses, moves and releases, then waits for the exchange to end,
// and ClearBoard() must come before the next Board() because both work on the single board_
// member. Colours are strings, one per row, so "1011" puts a 0 at column 1 of row 0.
class SwapTest : public BoardTest {
 protected:
  void SetUp() override {
    // The base fixture runs first because it sets up the level manager. The limit is 6 since the
    // painted boards use the digits 0 to 5.
    BoardTest::SetUp();
    LM().colorLimit = 6;
  }
  void Board(const std::vector<std::string>& cells, const std::vector<std::string>& colours) {
    board_ = BuildHandBoard(LM(), cells);
    RunFrames(1);  // the pieces start (and draw a colour)
    // Painting has to come after that first frame, or the colour each piece draws on starting
    // would replace the painted one.
    PaintPieces(board_, colours);
    LM().SetGameStatus(GameState::Playing);
  }
  engine::Vector2 ScreenOf(int col, int row) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(board_.At(col, row)->transform().position());
    return {s.x, s.y};
  }
  /// Press on (c1, r1), drag onto (c2, r2), release, and run until the swap itself has ended
  /// (the resolution a kept swap starts goes on after).
  void Drag(int c1, int r1, int c2, int r2) {
    // Held as a Ref because a kept swap can destroy the piece, as with a colour bomb, and the loop
    // below tests it before each read.
    engine::Ref<Item> dragged = board_.PieceAt(c1, r1);
    DragPointer(ScreenOf(c1, r1), ScreenOf(c2, r2));
    // neighborSquare is set while an exchange runs, so a drag that starts no swap leaves the loop
    // at once. The cap of 60 frames keeps a swap that never ends from hanging the test.
    for (int i = 0; i < 60 && dragged && dragged->neighborSquare; ++i) RunFrames(1);
  }
  /// Clears the board away, with whatever the last swap started.
  void ClearBoard() { ClearHandBoard(board_); }
  int WrongMatchSounds() {
    int n = 0;
    for (auto& ev : E().audio().history()) n += ev.clip == "wrongMatch";
    return n;
  }
  HandBoard board_;
};

TEST_F(SwapTest, ASwapThatMakesALineIsAMoveOnMovesAndTimeLevels) {
  for (LIMIT limit : {LIMIT::MOVES, LIMIT::TIME}) {
    // Swapping the first two pieces turns row 0 from 1 0 1 1 into 0 1 1 1, a line of three at
    // columns 1 to 3.
    Board({"....", "....", "...."}, {"1011", "2345", "3452"});
    LM().limitType = limit;
    LM().Limit = 10;
    LM().moveID = 0;
    Item* dragged = board_.PieceAt(0, 0);
    Item* other = board_.PieceAt(1, 0);
    Drag(0, 0, 1, 0);
    // Only a move-limited level pays for the swap, going from 10 to 9, while moveID rises on both
    // kinds.
    EXPECT_EQ(LM().Limit, limit == LIMIT::MOVES ? 9 : 10);
    EXPECT_EQ(LM().moveID, 1);
    EXPECT_EQ(dragged->square.get(), board_.At(1, 0));
    EXPECT_EQ(other->square.get(), board_.At(0, 0));
    EXPECT_EQ(board_.At(1, 0)->item.get(), dragged);
    EXPECT_EQ(board_.At(0, 0)->item.get(), other);
    EXPECT_EQ(LM().lastDraggedItem.get(), dragged);
    EXPECT_EQ(LM().lastSwitchedItem.get(), other);
    EXPECT_NEAR(dragged->transform().position().x, board_.At(1, 0)->transform().position().x, 1e-4);
    EXPECT_NEAR(other->transform().position().x, board_.At(0, 0)->transform().position().x, 1e-4);
    EXPECT_FALSE(dragged->dragThis);
    EXPECT_TRUE(LM().DragBlocked()) << "input stays blocked while the move resolves";
    ClearBoard();
  }
}

TEST_F(SwapTest, ASwapWithoutALineGoesBackAndCostsNothing) {
  // The swap would make row 0 read 0 1 2 3, and neither column gains a line, so the pieces must
  // return.
  Board({"....", "....", "...."}, {"1023", "2345", "3452"});
  LM().Limit = 10;
  Item* dragged = board_.PieceAt(0, 0);
  const engine::Vector3 start = dragged->transform().position();
  Drag(0, 0, 1, 0);
  EXPECT_EQ(LM().Limit, 10);
  EXPECT_EQ(LM().moveID, 0);
  EXPECT_EQ(board_.At(0, 0)->item.get(), dragged);
  EXPECT_EQ(dragged->square.get(), board_.At(0, 0));
  EXPECT_NEAR(dragged->transform().position().x, start.x, 1e-4);
  EXPECT_EQ(WrongMatchSounds(), 1);
  EXPECT_FALSE(LM().DragBlocked());
}

// Runs a table of swaps on fresh boards and compares the dragged piece's final cell with the
// expected verdict. In the ingredient case that is accepted, the 1 moving into column 0 meets the
// 1s below it, so the line belongs to the other piece.
TEST_F(SwapTest, WhichSwapsAreTaken) {
  struct Case {
    const char* name;
    std::vector<std::string> colours;  // the dragged piece is (0,0), the other (1,0)
    bool hand;
    bool accepted;
  };
  const Case cases[] = {
      {"colour bomb with a plain piece", {"B123", "2345", "3452"}, false, true},
      {"two striped pieces", {"HV23", "2345", "3452"}, false, true},
      {"a striped piece with a plain one, no line", {"H123", "2345", "3452"}, false, false},
      {"two ingredients", {"II23", "2345", "3452"}, false, false},
      {"an ingredient whose old cell gets a line", {"I123", "1345", "1452"}, false, true},
      {"an ingredient and a bomb", {"IB23", "2345", "3452"}, false, false},
      {"no line with the free-swap booster", {"1023", "2345", "3452"}, true, true},
  };
  auto* hand = E().CreateObject("HandBoost")->AddComponent<BoostIcon>();
  hand->type = BoostType::Hand;
  for (const Case& c : cases) {
    Board({"....", "....", "...."}, c.colours);
    LM().Limit = 10;
    LM().moveID = 0;
    LM().SetActivatedBoost(c.hand ? hand : nullptr);
    // Stock is added only when there is none. The one free-swap case then uses it up, which is why
    // the saved count must read 0 afterwards; the default of -1 tells that apart from a missing
    // entry.
    if (InitScript::profile().booster(BoostType::Hand) == 0) InitScript::Instance->BuyBoost(BoostType::Hand, 0, 1);
    engine::Ref<Item> dragged = board_.PieceAt(0, 0);
    Drag(0, 0, 1, 0);
    // A kept colour bomb is already being cleared; the others stand where the swap left them.
    if (dragged && !dragged->destroying) {
      // One comparison covers both verdicts: an accepted piece stands at (1,0), a refused one does
      // not.
      EXPECT_EQ(dragged->square.get() == board_.At(1, 0), c.accepted) << c.name;
    }
    if (c.hand) {
      EXPECT_EQ(LM().Limit, 10) << "a free swap costs no move";
      EXPECT_EQ(LM().moveID, 0);
      EXPECT_EQ(LM().ActivatedBoostType(), BoostType::None) << "the booster is spent";
      EXPECT_EQ(E().settings().GetInt("Hand", -1), 0) << "and taken from the inventory";
    } else {
      EXPECT_EQ(LM().moveID, c.accepted ? 1 : 0) << c.name;
    }
    ClearBoard();
  }
}

TEST_F(SwapTest, ALineOfFourForTheOtherPieceMarksItStriped) {
  // Dragging (1,0) down swaps it with (1,1): the 1 arriving at (1,0) completes 1 1 1 1 along row 0.
  Board({"....", "....", "...."}, {"1211", "3145", "4532"});
  Item* dragged = board_.PieceAt(1, 1);
  Item* other = board_.PieceAt(1, 0);
  // The piece pulled up from row 1 is the 1 that fills the gap in 1 2 1 1.
  Drag(1, 1, 1, 0);
  EXPECT_EQ(LM().moveID, 1);
  EXPECT_EQ(LM().lastDraggedItem.get(), dragged);
  EXPECT_EQ(dragged->nextType, ItemsTypes::VERTICAL_STRIPPED) << "a vertical swap stripes along its axis";

  // The same line made by dragging the other way: the other piece carries the stripes.
  ClearBoard();
  Board({"....", "....", "...."}, {"1211", "3145", "4532"});
  // The count is reset because the first half of the test already raised it to 1.
  LM().moveID = 0;
  dragged = board_.PieceAt(1, 0);
  other = board_.PieceAt(1, 1);
  Drag(1, 0, 1, 1);
  EXPECT_EQ(LM().moveID, 1);
  // The pointer held the 2, yet the 1 that completes the line is recorded as last dragged, and the
  // 2 as last switched.
  EXPECT_EQ(LM().lastDraggedItem.get(), other);
  EXPECT_EQ(LM().lastSwitchedItem.get(), dragged);
  EXPECT_EQ(other->nextType, ItemsTypes::VERTICAL_STRIPPED);
  EXPECT_EQ(dragged->nextType, ItemsTypes::NONE);
}

TEST_F(SwapTest, WiresEdgesAndShortDragsMoveNothing) {
  Board({"..W.", "....", "...."}, {"1011", "2345", "3452"});
  Item* dragged = board_.PieceAt(1, 0);
  Drag(1, 0, 2, 0);  // onto a wired piece
  EXPECT_EQ(dragged->square.get(), board_.At(1, 0));
  EXPECT_FALSE(dragged->dragThis);
  EXPECT_FALSE(LM().DragBlocked());

  // A drag shorter than 0.1 units keeps waiting for a direction.
  E().input.QueuePointerDown(ScreenOf(0, 1));
  RunFrames(1);
  const engine::Vector2 p = ScreenOf(0, 1);
  E().input.QueuePointerMove({p.x + 2, p.y});
  RunFrames(2);
  EXPECT_TRUE(board_.PieceAt(0, 1)->dragThis);
  // A zero direction together with dragThis still set means the press is held but no swap has been
  // chosen.
  EXPECT_EQ(board_.PieceAt(0, 1)->switchDirection, engine::Vector3::zero());
  E().input.QueuePointerUp({p.x + 2, p.y});
  RunFrames(1);
  EXPECT_FALSE(board_.PieceAt(0, 1)->dragThis);

  // Off the board's left edge: no partner, the drag is reset.
  const engine::Vector2 q = ScreenOf(0, 2);
  E().input.QueuePointerDown(q);
  RunFrames(1);
  // Moving 300 pixels left from column 0 gives a clear direction with no cell there, so the drag
  // must end before the pointer is released.
  E().input.QueuePointerMove({q.x - 300, q.y});
  RunFrames(1);
  EXPECT_FALSE(board_.PieceAt(0, 2)->dragThis);
  EXPECT_EQ(board_.PieceAt(0, 2)->square.get(), board_.At(0, 2));
  E().input.QueuePointerUp({q.x - 300, q.y});
  RunFrames(1);
}

TEST_F(SwapTest, APressWhileTheBoardIsBusyIsIgnored) {
  Board({"....", "....", "...."}, {"1011", "2345", "3452"});
  Drag(0, 0, 1, 0);
  // Drag() returns once the exchange ends, while the line is still resolving, and that is the busy
  // period the next press needs.
  ASSERT_TRUE(LM().DragBlocked());
  Item* piece = board_.PieceAt(0, 2);
  E().input.QueuePointerDown(ScreenOf(0, 2));
  RunFrames(1);
  EXPECT_FALSE(piece->dragThis);
  E().input.QueuePointerUp(ScreenOf(0, 2));
  RunFrames(1);
}

TEST_F(SwapTest, ASwapCutShortOrUndonePutsTheCellsBackAndLeavesABlockItDidNotSet) {
  struct Case {
    const char* name;
    bool cutShort;       // the other piece goes during the exchange, else the swap makes no line
    bool blockedBefore;  // something else (the victory's cascade) blocked input after the press
  };
  const Case cases[] = {
      {"cut short", true, false},
      {"cut short while input is blocked by another sequence", true, true},
      {"undone while input is blocked by another sequence", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board({"....", "....", "...."}, {"1023", "2345", "3452"});
    engine::Ref<Item> dragged = board_.PieceAt(0, 0);
    engine::Ref<Item> other = board_.PieceAt(1, 0);
    const engine::Vector3 home = dragged->transform().position();
    E().input.QueuePointerDown(ScreenOf(0, 0));
    RunFrames(1);
    // The block is set after the press because a press on a blocked board is ignored and no drag
    // would begin.
    if (c.blockedBefore) LM().SetDragBlocked(true);
    E().input.QueuePointerMove(ScreenOf(1, 0));
    // Four frames leave the exchange partly done; the two assertions below confirm this before the
    // other piece is removed.
    RunFrames(4);
    ASSERT_TRUE(dragged->neighborSquare) << "the exchange is under way";
    ASSERT_GT(dragged->transform().position().x, home.x + 0.1f) << "on its way";
    if (c.cutShort) E().Destroy(other->gameObject());
    for (int i = 0; i < 60 && dragged->neighborSquare; ++i) RunFrames(1);
    EXPECT_FALSE(dragged->neighborSquare) << "the swap ended";
    EXPECT_EQ(board_.At(0, 0)->item.get(), dragged.get());
    EXPECT_EQ(dragged->square.get(), board_.At(0, 0));
    // A destroyed partner leaves its cell empty, while an undone swap puts it back there.
    EXPECT_EQ(board_.At(1, 0)->item.get(), c.cutShort ? nullptr : other.get());
    EXPECT_NEAR(dragged->transform().position().x, home.x, 1e-4) << "back in its cell";
    // The swap may lift only a block it set itself, so input ends up blocked exactly when it was
    // blocked beforehand.
    EXPECT_EQ(LM().DragBlocked(), c.blockedBefore);
    E().input.QueuePointerUp(ScreenOf(1, 0));
    RunFrames(1);
    ClearBoard();
  }
}
