// The strong bot: it aims at the level's goal, tries its swaps on copies that
// leave the real game as it was, and only tries swaps the game would keep.
#include <string>
#include <vector>

#include "board/square.h"
#include "game/bot.h"
#include "game/level_manager.h"
#include "game/scenes.h"
#include "game/scripted_play.h"
#include "game/strong_bot.h"
#include "pieces/item.h"
#include "support/test_support.h"

namespace {

// Colours (top row first) with no line, where a swap of (3,2) and (2,2) lines up three of
// colour 0 (the first colour the hint search scans for), a swap of (2,4) and (3,4) three of
// colour 2, and a swap of (2,1) and (1,1) four of colour 1.
const std::vector<std::string> kTwoAims = {
    "13131",
    "31313",
    "00103",
    "13131",
    "22321",
};

}  // namespace

class StrongBotTest : public GameTest {
 protected:
  /// A 5 × 5 level of four colours with `goal` (its MODE and goal lines), started and painted.
  void Start(const std::string& goal, const std::vector<std::string>& colours, uint64_t seed = 3) {
    Restart(seed);
    std::string text = goal + "SIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 10/20/30\n";
    for (int r = 0; r < 5; ++r) text += "10 10 10 10 10\n";
    PutLevel(7, text);
    RegisterScenes(E());
    E().settings().SetInt("OpenLevel", 7);
    E().settings().SetInt("OpenLevelTest", 7);
    LoadGame();
    ASSERT_TRUE(RunUntilPlayable(E(), 10));
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 5; ++c) LM().GetSquare(c, r)->item->COLOR = colours[static_cast<size_t>(r)][static_cast<size_t>(c)] - '0';
    ASSERT_TRUE(LM().GetMatches(FindSeparating::NONE, 3).empty());
  }
  /// The colour of the line the swap makes (the colour moved onto the line), or -1.
  int LineColour(const ScriptedMove& m) {
    Square* a = LM().GetSquare(m.fromCol, m.fromRow);
    Square* b = LM().GetSquare(m.toCol, m.toRow);
    std::swap(a->item, b->item);
    int colour = -1;
    for (Square* s : {a, b})
      if (FindMatchesAround(*s, FindSeparating::NONE, 3).size() >= 3) colour = s->item->COLOR;
    std::swap(a->item, b->item);
    return colour;
  }
  std::vector<int> Colours() {
    std::vector<int> out;
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 5; ++c) out.push_back(LM().GetSquare(c, r)->item->COLOR);
    return out;
  }
};

// Where the hint search takes the first line it finds, the strong bot takes the one its goal wants.
TEST_F(StrongBotTest, PlaysTheSwapItsGoalWants) {
  struct Case {
    const char* goal;
    int wanted;  // the colour of the line the strong bot makes
  };
  for (const Case& c : {Case{"MODE 1\nCOLLECT COUNT 9\nCOLLECT ITEMS 3\n", 2}, Case{"MODE 1\nCOLLECT COUNT 9\nCOLLECT ITEMS 1\n", 0}}) {
    SCOPED_TRACE(c.goal);
    Start(c.goal, kTwoAims);
    StrongBot bot(1);
    ScriptedMove chosen;
    ASSERT_TRUE(bot.ChooseMove(E(), chosen));
    EXPECT_EQ(LineColour(chosen), c.wanted) << chosen.fromCol << "," << chosen.fromRow << ">" << chosen.toCol << ","
                                            << chosen.toRow;
    EXPECT_GE(bot.cost().lookAheads, 3);  // at least the three swaps above were tried
  }
  ScriptedMove hinted;
  ASSERT_TRUE(HintedMove(hinted));
  EXPECT_NE(LineColour(hinted), 2) << "the hint search would take the collected colour's line too";
}

// The look-ahead runs on copies: the real game's board, figures and random stream are as before.
TEST_F(StrongBotTest, TheLookAheadLeavesTheRealGameAsItWas) {
  Start("MODE 1\nCOLLECT COUNT 9\nCOLLECT ITEMS 3\n", kTwoAims);
  const std::vector<int> before = Colours();
  const int score = LevelManager::Score, limit = LM().Limit, moves = LM().moveID;
  engine::Random stream = E().random;
  const uint64_t frame = E().time.frameCount();
  StrongBot bot(1);
  ScriptedMove chosen;
  ASSERT_TRUE(bot.ChooseMove(E(), chosen));
  EXPECT_EQ(Colours(), before);
  EXPECT_EQ(LevelManager::Score, score);
  EXPECT_EQ(LM().Limit, limit);
  EXPECT_EQ(LM().moveID, moves);
  EXPECT_EQ(E().time.frameCount(), frame);
  EXPECT_EQ(E().random.NextU64(), stream.NextU64());
  EXPECT_EQ(LM().gameStatus(), GameState::Playing);
  EXPECT_GT(bot.cost().copyFrames, 0u);
}

// The swaps the bot tries are those the game keeps: every swap it counts out is refused by a real drag,
// and the three that make lines are taken.
TEST_F(StrongBotTest, TriesExactlyTheSwapsTheGameKeeps) {
  Start("MODE 1\nCOLLECT COUNT 9\nCOLLECT ITEMS 3\n", kTwoAims);
  int refused = 0;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{0, -1}}) {
        Square* own = LM().GetSquare(c, r);
        Square* next = LM().GetSquare(c + dc, r + dr);
        if (!next || SwapWouldBeTaken(*own, *next)) continue;
        ++refused;
        EXPECT_FALSE(PlayScriptedMove(E(), {c, r, c + dc, r + dr})) << c << "," << r << " onto " << c + dc << "," << r + dr;
      }
  EXPECT_GT(refused, 40);
  for (const ScriptedMove& m : {ScriptedMove{3, 2, 2, 2}, ScriptedMove{2, 4, 3, 4}, ScriptedMove{2, 1, 1, 1}})
    EXPECT_TRUE(SwapWouldBeTaken(*LM().GetSquare(m.fromCol, m.fromRow), *LM().GetSquare(m.toCol, m.toRow)));
  EXPECT_TRUE(PlayScriptedMove(E(), {2, 4, 3, 4}));
}
