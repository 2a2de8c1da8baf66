// The piece fill at a level start: every cell that can hold a piece gets one,
// and the board starts without a ready line.
#include <array>

#include "board/square.h"
#include "game/level_manager.h"
#include "game/scenes.h"
#include "game/scripted_play.h"
#include "pieces/item.h"
#include "platform/log.h"
#include "support/board_fixture.h"
#include "support/test_support.h"

class BoardFillTest : public GameTest, public ::testing::WithParamInterface<std::tuple<int, uint64_t>> {};

TEST_P(BoardFillTest, ALevelStartsFullAndWithoutReadyLines) {
  const auto [level, seed] = GetParam();
  Restart(seed);
  RegisterScenes(E());
  E().settings().SetInt("OpenLevel", level);
  E().settings().SetInt("OpenLevelTest", level);
  LoadGame();
  ASSERT_TRUE(RunUntilPlayable(E(), 10)) << "state " << GameStateName(LM().gameStatus());
  EXPECT_TRUE(LM().GetMatches(FindSeparating::NONE, 3).empty());
  int pieces = 0;
  for (int r = 0; r < LM().maxRows; ++r)
    for (int c = 0; c < LM().maxCols; ++c) {
      Square* s = LM().GetSquare(c, r);
      ASSERT_NE(s, nullptr);
      Item* i = s->item.get();
      EXPECT_EQ(i != nullptr, s->CanGoInto()) << c << "," << r;
      if (!i) continue;
      ++pieces;
      EXPECT_EQ(i->square.get(), s);
      EXPECT_FALSE(i->falling);
      if (i->currentType == ItemsTypes::INGREDIENT) EXPECT_LT(r, LM().maxRows - 1) << "no ingredient in the bottom row";
      else EXPECT_LT(i->COLOR, LM().colorLimit);
    }
  EXPECT_EQ(static_cast<int>(LM().LivePieces().size()), pieces) << "no stray pieces";
  for (int d = 0; d < 2; ++d)
    EXPECT_LE(static_cast<int>(LM().GetIngredients(d).size()), LM().ingrCountTarget[static_cast<size_t>(d)]);
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, BoardFillTest,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4, 5), ::testing::Values(1u, 2u, 3u)));

TEST_F(GameTest, TheSameSeedFillsTheSameBoard) {
  auto fill = [this](uint64_t seed) {
    Restart(seed);
    RegisterScenes(E());
    E().settings().SetInt("OpenLevel", 2);
    E().settings().SetInt("OpenLevelTest", 2);
    LoadGame();
    EXPECT_TRUE(RunUntilPlayable(E(), 10));
    return BoardJson(LM());
  };
  const std::string a = fill(9);
  EXPECT_EQ(a, fill(9));
  EXPECT_NE(a, fill(10));
}

// Each colour is drawn as often as the others on a starting board, colour 0 too: a piece's
// right-hand neighbour chooses its colour after it and must not count as colour 0 meanwhile.
TEST_F(GameTest, EveryColourHasItsShareOfTheStartingBoards) {
  std::array<double, kPieceColours> counted{}, fair{};
  for (int level = 1; level <= 5; ++level)
    for (uint64_t seed = 1; seed <= 4; ++seed) {
      StartLevelAtOnce(level, seed);
      ASSERT_FALSE(HasFatalFailure());
      for (const Item* i : LM().LivePieces())
        if (i->currentType == ItemsTypes::NONE && i->COLOR >= 0 && i->COLOR < LM().colorLimit) {
          counted[static_cast<size_t>(i->COLOR)] += 1;
          for (int c = 0; c < LM().colorLimit; ++c) fair[static_cast<size_t>(c)] += 1.0 / LM().colorLimit;
        }
    }
  for (size_t c = 0; c < kPieceColours; ++c)
    EXPECT_NEAR(counted[c], fair[c], 0.2 * fair[c]) << "colour " << c << ": " << counted[c] << " pieces where "
                                                    << fair[c] << " are fair";
}

// With one colour every recolouring gives the same line back. The fill must still
// end, say so in the log, and free the board, rather than hold the game in one step.
TEST_F(BoardTest, ARecolouringThatCannotSettleGivesUp) {
  HandBoard board = BuildHandBoard(LM(), {"...", "..."});
  LM().colorLimit = 1;
  LM().SetDragBlocked(true);
  engine::Log::Clear();
  LM().StartRoutine(LM().RegenMatches(false));
  RunFrames(10);
  EXPECT_FALSE(LM().DragBlocked()) << "the fill did not end";
  EXPECT_TRUE(engine::Log::Contains("Recolouring gave up after 100 rounds with 2 ready lines left"));
  EXPECT_FALSE(LM().GetMatches(FindSeparating::NONE, 3).empty()) << "the lines are still there; only the fill ended";
  ClearHandBoard(board);
}
