// The controller's per-frame input while playing: drags and booster taps.
#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"
#include "platform/camera.h"
#include "rules/boost_icon.h"
#include "support/board_fixture.h"
#include "support/test_support.h"

// Queues presses and releases on a hand-built 3x3 board, runs one frame after each, and reads back
// whether a piece took the drag. The board has a hole at (1, 0) and a wired piece at (1, 1), so
// refusals can be tried among ordinary cells. The handler added in SetUp counts announced presses
// in startPlay_, which tells a press that was seen but refused from one that was ignored.
class FrameStepTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    board_ = BuildHandBoard(LM(), {".o.", ".W.", "..."});
    LM().SetGameStatus(GameState::Playing);
    LevelManager::OnStartPlay.Add([this] { ++startPlay_; });
  }
  engine::Vector2 ScreenOf(int col, int row) {
    const engine::Vector3 world = board_.At(col, row)->transform().position();
    // Pointer events are given in screen coordinates, so the cell's world position goes through
    // the main camera; the depth is dropped.
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void Press(engine::Vector2 at) {
    E().input.QueuePointerDown(at);
    RunFrames(1);
  }
  void Release(engine::Vector2 at) {
    E().input.QueuePointerUp(at);
    RunFrames(1);
  }
  HandBoard board_;
  int startPlay_ = 0;
};

TEST_F(FrameStepTest, PressOnAPieceStartsItsDrag) {
  Press(ScreenOf(2, 2));
  Item* piece = board_.PieceAt(2, 2);
  EXPECT_EQ(startPlay_, 1);
  EXPECT_TRUE(piece->dragThis);
  const engine::Vector3 cell = board_.At(2, 2)->transform().position();
  EXPECT_NEAR(piece->mousePos.x, cell.x, 1e-3);
  EXPECT_NEAR(piece->mousePos.y, cell.y, 1e-3);
  EXPECT_EQ(piece->deltaPos, engine::Vector3::zero());
  // Set by hand, so that the zero after the release shows it was cleared and not merely never set.
  piece->switchDirection = {1, 0, 0};
  Release(ScreenOf(2, 2));
  EXPECT_FALSE(piece->dragThis);
  EXPECT_EQ(piece->switchDirection, engine::Vector3::zero());
}

TEST_F(FrameStepTest, NoDragOnEmptyAreasHolesWiresOrABusyBoard) {
  struct Case {
    const char* name;
    engine::Vector2 at;
  };
  const Case cases[] = {{"off the board", {5, 5}}, {"a hole", ScreenOf(1, 0)}, {"a wired piece", ScreenOf(1, 1)}};
  for (const Case& c : cases) {
    Press(c.at);
    // A release ends any drag, so the press alone must have been refused.
    for (Item* piece : LM().LivePieces()) EXPECT_FALSE(piece->dragThis) << c.name;
    Release(c.at);
  }
  EXPECT_EQ(startPlay_, 3) << "the press is announced all the same";

  LM().SetDragBlocked(true);
  // This cell is an ordinary one that could be dragged, so only the block can refuse the press.
  Press(ScreenOf(0, 0));
  EXPECT_FALSE(board_.PieceAt(0, 0)->dragThis);
  EXPECT_EQ(startPlay_, 4);
}

TEST_F(FrameStepTest, NothingHappensOutsidePlay) {
  LM().SetGameStatus(GameState::Pause);
  Press(ScreenOf(0, 0));
  EXPECT_EQ(startPlay_, 0);
  EXPECT_FALSE(board_.PieceAt(0, 0)->dragThis);
}

TEST_F(FrameStepTest, AnArmedTargetedBoosterTakesTheTapInsteadOfADrag) {
  auto* icon = E().CreateObject("BombBoost")->AddComponent<BoostIcon>();
  struct Case { BoostType boost; ItemsTypes kind; bool drag; };
  const Case cases[] = {
      {BoostType::Bomb, ItemsTypes::NONE, false},          {BoostType::Bomb, ItemsTypes::BOMB, true},
      {BoostType::Bomb, ItemsTypes::INGREDIENT, true},     {BoostType::Lolli_Pop, ItemsTypes::INGREDIENT, false},
      {BoostType::Random_color, ItemsTypes::PACKAGE, false}, {BoostType::Random_color, ItemsTypes::BOMB, true},
      {BoostType::Hand, ItemsTypes::NONE, true},
  };
  Item* piece = board_.PieceAt(2, 1);
  for (const Case& c : cases) {
    icon->type = c.boost;
    // Armed again for each row, because a row whose tap was taken leaves nothing armed.
    LM().SetActivatedBoost(icon);
    piece->currentType = c.kind;
    piece->dragThis = false;
    // A booster that takes the tap leaves dragging blocked. Without this reset the first row (Bomb
    // on NONE) would make the second (Bomb on BOMB, drag expected) fail for the wrong reason.
    LM().SetDragBlocked(false);
    Press(ScreenOf(2, 1));
    EXPECT_EQ(piece->dragThis, c.drag) << BoostTypeName(c.boost) << " on kind " << static_cast<int>(c.kind);
    // A booster that took the tap is used up; one that let the drag through stays armed.
    EXPECT_EQ(LM().ActivatedBoostType(), c.drag ? c.boost : BoostType::None) << BoostTypeName(c.boost);
    EXPECT_EQ(LM().DragBlocked(), !c.drag) << "input waits for the booster's effect";
    Release(ScreenOf(2, 1));
  }
  LM().SetActivatedBoost(nullptr);
  EXPECT_EQ(LM().ActivatedBoostType(), BoostType::None) << "the stand-by icon answers when nothing is armed";
}
