// Thousands of random swaps on boards with every kind of cell: after every
// settled move each piece is in exactly one cell, the board is full where it
// can be, no ready line is left, and input is free again.
#include <algorithm>
#include <set>
#include <sstream>

#include "board/square.h"
#include "game/level_manager.h"
#include "game/scenes.h"
#include "game/scripted_play.h"
#include "pieces/item.h"
#include "support/test_support.h"

namespace {

// Holes, blocks, double blocks, wires (also over a block), solid, undestroyable and thriving cells.
const char* kEveryKind =
    "MODE 0\nSIZE 8/8\nLIMIT 0/999\nCOLOR LIMIT 5\nSTARS 100/200/300\nCOLLECT SCORE 999999\n"
    "00 10 10 10 10 10 10 00\n"
    "10 20 13 10 10 14 10 10\n"
    "10 50 10 16 10 10 23 10\n"
    "10 10 10 10 00 10 10 10\n"
    "17 10 14 10 10 10 50 10\n"
    "10 10 10 10 10 10 10 10\n"
    "10 20 10 10 13 10 17 10\n"
    "10 10 10 00 10 10 10 10\n";

const char* kIngredients =
    "MODE 2\nSIZE 7/7\nLIMIT 0/999\nCOLOR LIMIT 4\nSTARS 100/200/300\nCOLLECT COUNT 50/50\nCOLLECT ITEMS 1/2\n"
    "10 10 10 10 10 10 10\n"
    "10 14 10 10 10 16 10\n"
    "10 10 10 00 10 10 10\n"
    "10 10 13 10 20 10 10\n"
    "10 10 10 10 10 10 10\n"
    "00 10 10 10 10 10 00\n"
    "10 10 10 10 10 10 10\n";

}  // namespace

class SoakTest : public GameTest, public ::testing::WithParamInterface<std::tuple<int, uint64_t>> {
 protected:
  void StartLevel(const char* text, uint64_t seed) {
    Restart(seed);
    RegisterScenes(E());
    PutLevel(90, text);
    E().settings().SetInt("OpenLevel", 90);
    E().settings().SetInt("OpenLevelTest", 90);
    LoadGame();
    ASSERT_TRUE(RunUntilPlayable(E(), 10));
  }

  /// Swaps that the game would take: a line for either piece, or a pair of special pieces.
  std::vector<ScriptedMove> ValidMoves() {
    std::vector<ScriptedMove> moves;
    for (int r = 0; r < LM().maxRows; ++r)
      for (int c = 0; c < LM().maxCols; ++c)
        for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
          Square* a = LM().GetSquare(c, r);
          Square* b = LM().GetSquare(c + dc, r + dr);
          if (!a || !b || !a->item || !b->item || a->type == SquareTypes::WIREBLOCK ||
              b->type == SquareTypes::WIREBLOCK)
            continue;
          const bool ingredient = a->item->currentType == ItemsTypes::INGREDIENT ||
                                  b->item->currentType == ItemsTypes::INGREDIENT;
          const bool bomb = a->item->currentType == ItemsTypes::BOMB || b->item->currentType == ItemsTypes::BOMB;
          const bool specials = !ingredient && ((a->item->currentType != ItemsTypes::NONE &&
                                                 b->item->currentType != ItemsTypes::NONE) || bomb);
          std::swap(a->item, b->item);
          const bool line = !FindMatchesAround(*a).empty() || !FindMatchesAround(*b).empty();
          std::swap(a->item, b->item);
          if (line || specials) moves.push_back({c, r, c + dc, r + dr});
        }
    return moves;
  }

  /// Everything that must hold on a still board; empty when it all does.
  std::string Broken() {
    std::ostringstream why;
    LevelManager& lm = LM();
    std::set<Item*> inCells;
    for (int r = 0; r < lm.maxRows; ++r)
      for (int c = 0; c < lm.maxCols; ++c) {
        Square* s = lm.GetSquare(c, r);
        Item* i = s->item.get();
        if (!i) continue;
        if (!inCells.insert(i).second) why << "a piece in two cells at " << c << "," << r << "; ";
        if (i->square.get() != s) why << "cell " << c << "," << r << " points at a piece that is elsewhere; ";
        if (!s->CanGoInto()) why << "a piece in a cell that holds none at " << c << "," << r << "; ";
        if (i->destroying) why << "a piece being cleared still in cell " << c << "," << r << "; ";
      }
    for (Item* i : lm.LivePieces())
      if (!inCells.count(i)) why << "a live piece in no cell; ";
    for (int r = 0; r < lm.maxRows; ++r)
      for (int c = 0; c < lm.maxCols; ++c) {
        Square* s = lm.GetSquare(c, r);
        if (!s->CanGoInto() || s->item) continue;
        // Straight down from the first real cell above.
        for (int up = r - 1; up >= 0; --up) {
          Square* a = lm.GetSquare(c, up);
          if (a->IsNone()) continue;
          if (a->item && !IsSolidKind(a->type)) why << "empty " << c << "," << r << " under a piece; ";
          break;
        }
        // Diagonally from above-left (down-right slide) or above-right (down-left slide).
        for (int dc : {-1, 1}) {
          Square* a = lm.GetSquare(c + dc, r - 1);
          if (a && a->item) why << "empty " << c << "," << r << " next to a piece that could slide; ";
        }
        if (!s->IsHaveSolidAbove()) why << "empty " << c << "," << r << " open to the top; ";
      }
    if (!lm.GetMatches(FindSeparating::NONE, 3).empty()) why << "a ready line is left; ";
    if (lm.DragBlocked()) why << "input is still blocked; ";
    return why.str();
  }
};

TEST_P(SoakTest, RandomSwapsKeepTheBoardSound) {
  const auto [fixture, seed] = GetParam();
  StartLevel(fixture == 0 ? kEveryKind : kIngredients, seed);
  const int kMoves = 250;
  int played = 0;
  for (int k = 0; k < kMoves; ++k) {
    std::vector<ScriptedMove> moves = ValidMoves();
    if (moves.empty()) {  // no move left: the game reshuffles the board
      RunFor(4.0);
      moves = ValidMoves();
      if (moves.empty()) break;  // e.g. thriving blocks have taken every cell
      ASSERT_TRUE(Broken().empty()) << "after a reshuffle: " << Broken();
    }
    const ScriptedMove m = moves[static_cast<size_t>(E().random.Range(0, static_cast<int>(moves.size())))];
    const int before = LM().moveID;
    PlayScriptedMove(E(), m, 60);
    // Let every sequence end (colour-bomb conversions start their own resolution later).
    bool still = false;
    for (int wait = 0; wait < 600 && !still; ++wait) {
      RunFor(0.1);
      still = !LM().DragBlocked() && LM().IsAllItemsFallDown() && LM().IsAllDestoyFinished() &&
              !LM().isBombBlastWithOtherPower && LM().convertedItems.empty();
    }
    RunFor(2.0);  // a second resolution may still be on its way
    ASSERT_TRUE(still) << "the board never settled after move " << k;
    // A board whose only moves pair special pieces has no hint and is reshuffled, so a swap
    // found here may meet a board that is being regenerated; it is then refused.
    const bool taken = LM().moveID == before + 1;
    const std::string broken = Broken();
    ASSERT_TRUE(broken.empty()) << "after move " << k << " (" << m.fromCol << "," << m.fromRow << ">" << m.toCol
                                << "," << m.toRow << "): " << broken << "\n" << BoardJson(LM());
    played += taken;
  }
  EXPECT_GT(played, 50) << "the soak should play many moves";
}

INSTANTIATE_TEST_SUITE_P(Boards, SoakTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values(1u, 2u, 3u, 4u)));
