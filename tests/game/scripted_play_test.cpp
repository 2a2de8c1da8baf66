// Scripted play: moves as text, played as real drags, and the board as JSON.
#include "board/square.h"
#include "game/level_manager.h"
#include "game/scenes.h"
#include "game/scripted_play.h"
#include "pieces/item.h"
#include "support/test_support.h"

TEST(ParseMoves, ReadsMovesAndRejectsWhatIsNotAMove) {
  std::string error;
  // Spaces after the separator and a trailing semicolon are accepted, so this text yields two
  // moves, not three. Cells read column first: "3,4>3,3" starts in column 3, row 4 and ends in row
  // 3.
  auto moves = ParseMoves("1,2>2,2; 3,4>3,3;", error);
  ASSERT_TRUE(moves);
  ASSERT_EQ(moves->size(), 2u);
  EXPECT_EQ((*moves)[1].fromCol, 3);
  EXPECT_EQ((*moves)[1].toRow, 3);
  // In order: cells two columns apart, no target, letters for numbers, a cell onto itself, a
  // negative column, and two steps chained in one move.
  for (const char* bad : {"1,2>3,2", "1,2", "a,b>c,d", "1,2>1,2", "-1,0>0,0", "1,2>2,2>3,2"}) {
    EXPECT_FALSE(ParseMoves(bad, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

class ScriptedPlayTest : public GameTest {
 protected:
  /// A swap of two neighbours that makes a line, found by trying each on the board's links.
  std::optional<ScriptedMove> FindMove() {
    // Trying the right and lower neighbour reaches each adjacent pair once; the pair to the left
    // or above was tried from the other cell.
    for (int r = 0; r < LM().maxRows; ++r)
      for (int c = 0; c < LM().maxCols; ++c)
        for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
          Square* a = LM().GetSquare(c, r);
          Square* b = LM().GetSquare(c + dc, r + dr);
          if (!a || !b || !a->item || !b->item || a->type == SquareTypes::WIREBLOCK ||
              b->type == SquareTypes::WIREBLOCK || a->item->currentType != ItemsTypes::NONE ||
              b->item->currentType != ItemsTypes::NONE)
            continue;
          // This exchanges just the squares' item links; the pieces' positions stay as they are.
          // The links must be put back before returning, or the later drag would start from a
          // board that already holds the swap.
          std::swap(a->item, b->item);
          const bool line = !FindMatchesAround(*a).empty() || !FindMatchesAround(*b).empty();
          std::swap(a->item, b->item);
          if (line) return ScriptedMove{c, r, c + dc, r + dr};
        }
    return std::nullopt;
  }
};

TEST_F(ScriptedPlayTest, AScriptedSwapIsADragThatCountsAMove) {
  StartLevelAtOnce(1, 4);
  auto move = FindMove();
  ASSERT_TRUE(move);
  const int limit = LM().Limit;
  // Taken before the drag, because afterwards the source square no longer holds this piece.
  engine::Ref<Item> dragged = LM().GetSquare(move->fromCol, move->fromRow)->item;
  EXPECT_TRUE(PlayScriptedMove(E(), *move));
  EXPECT_EQ(LM().Limit, limit - 1);
  EXPECT_EQ(LM().moveID, 1);
  if (dragged) {  // or cleared in its line
    EXPECT_EQ(dragged->square.get(), LM().GetSquare(move->toCol, move->toRow));
  }
  // It returns once the resolution has settled: the line is gone and scored.
  EXPECT_TRUE(Settled(LM()));
  EXPECT_FALSE(LM().DragBlocked());
  EXPECT_TRUE(LM().GetMatches(FindSeparating::NONE, 3).empty());
  EXPECT_GT(LevelManager::Score, 0);
  const std::string line = MoveJson(1, &*move, true, LM());
  EXPECT_NE(line.find("\"accepted\":true"), std::string::npos);
  EXPECT_NE(line.find("\"state\":\"Playing\""), std::string::npos);
  EXPECT_NE(line.find("\"board\":[["), std::string::npos);
}

TEST_F(ScriptedPlayTest, ARejectedScriptedSwapCostsNothing) {
  StartLevelAtOnce(1, 4);
  // Two neighbours whose swap makes no line.
  std::optional<ScriptedMove> none;
  // Row 3 needs a square in every column, since the loop skips missing pieces but not missing
  // squares. Both ends are checked, as either moved piece could complete a line.
  for (int c = 0; c + 1 < LM().maxCols && !none; ++c) {
    Square* a = LM().GetSquare(c, 3);
    Square* b = LM().GetSquare(c + 1, 3);
    if (!a->item || !b->item) continue;
    std::swap(a->item, b->item);
    if (FindMatchesAround(*a).empty() && FindMatchesAround(*b).empty()) none = ScriptedMove{c, 3, c + 1, 3};
    std::swap(a->item, b->item);
  }
  ASSERT_TRUE(none);
  EXPECT_FALSE(PlayScriptedMove(E(), *none));
  EXPECT_EQ(LM().moveID, 0);
  EXPECT_FALSE(LM().DragBlocked());
}

TEST_F(ScriptedPlayTest, ARunReplaysExactlyForASeed) {
  // Each call restarts level 2 with the same arguments, so the second run owes nothing to the
  // first. The log holds the board before the move and the move's JSON after it, which covers both
  // the initial deal and the pieces that fall in.
  auto run = [this] {
    StartLevelAtOnce(2, 11);
    std::string log = BoardJson(LM());
    auto move = FindMove();
    // A lambda that returns a string cannot use ASSERT_TRUE, which returns void, so the check is
    // followed by an if that guards the dereference.
    EXPECT_TRUE(move);
    if (move) {
      const bool accepted = PlayScriptedMove(E(), *move);
      log += MoveJson(1, &*move, accepted, LM());
    }
    return log;
  };
  EXPECT_EQ(run(), run());
}
