// The hint search: which move the scan finds first, where its piece has to
// go, the hint's rhythm on a still board, and the reshuffle of a board
// without any move.
#include <algorithm>
#include <optional>
#include <set>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"
#include "platform/engine.h"
#include "rules/ai.h"
#include "support/board_fixture.h"
#include "support/test_support.h"

namespace {

constexpr engine::Vector3 kUp{0, 1, 0};
constexpr engine::Vector3 kDown{0, -1, 0};
constexpr engine::Vector3 kLeft{-1, 0, 0};
constexpr engine::Vector3 kRight{1, 0, 0};

struct Cell {
  int col = 0, row = 0;
};

}  // namespace

class HintTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadGame();
    LM().EnableMap(false);
    LM().GameField->SetActive(true);
    LM().colorLimit = 6;
  }

  /// A board of real pieces, one character a cell:
  ///   '0'…'5' a plain piece of that colour      'a'…'f' the same, held by a wire
  ///   '-' a piece of a colour of its own         '#' the same, held by a wire
  ///   'B' a colour bomb    'I' an ingredient    'H' a striped piece of colour 0    'o' a hole
  void Board(const std::vector<std::string>& rows) {
    std::vector<std::string> cells = rows;
    for (auto& r : cells)
      for (char& ch : r) ch = ch == 'o' ? 'o' : '_';
    board_ = BuildHandBoard(LM(), cells);
    for (Square* s : board_.cells)
      if (!s->IsNone()) GenItem(*s, false);
    RunFrames(1);  // the pieces start and draw a colour, which is painted over below
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
        const char ch = rows[r][c];
        Square* s = board_.At(c, r);
        Item* i = s->item.get();
        if (!i) continue;
        auto paint = [i](ItemsTypes kind, int colour) {
          i->COLOR = colour;
          i->currentType = i->debugType = kind;
        };
        const int ownColour = 100 + c + r * 10;  // outside the colours the scan tries, unlike any other
        if ((ch >= 'a' && ch <= 'f') || ch == '#') s->type = SquareTypes::WIREBLOCK;
        if (ch >= 'a' && ch <= 'f') paint(ItemsTypes::NONE, ch - 'a');
        else if (ch >= '0' && ch <= '5') paint(ItemsTypes::NONE, ch - '0');
        else if (ch == '-' || ch == '#') paint(ItemsTypes::NONE, ownColour);
        else if (ch == 'B') paint(ItemsTypes::BOMB, kBombColor);
        else if (ch == 'I') paint(ItemsTypes::INGREDIENT, kIngredientColorBase + 1);
        else if (ch == 'H') paint(ItemsTypes::HORIZONTAL_STRIPPED, 0);
      }
  }

  Item* At(Cell c) const { return board_.PieceAt(c.col, c.row); }
  AI& Ai() { return *AI::THIS; }

  /// Runs frames until `seconds` of game time have passed.
  void RunGame(double seconds) {
    const double end = E().time.time() + seconds;
    while (E().time.time() < end) RunFrames(1);
  }

  int Sounds(const std::string& clip) {
    return static_cast<int>(std::count_if(E().audio().history().begin(), E().audio().history().end(),
                                          [&](const engine::AudioEvent& ev) { return ev.clip == clip; }));
  }
  engine::GameObject* Banner() { return LM().Level->transform().Find("Canvas/NoMoreMatches"); }

  HandBoard board_;
};

// ---- the scan ---------------------------------------------------------------------------

namespace {

struct ScanCase {
  const char* name;
  std::vector<std::string> rows;
  std::optional<Cell> tip;      // none: no move on the board
  engine::Vector3 direction;
  CombineType type = CombineType::LShape;
  std::vector<Cell> items;      // nextMoveItems, in the scan's order
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }
std::string CaseName(const ::testing::TestParamInfo<ScanCase>& p) { return p.param.name; }

}  // namespace

class HintScanTest : public HintTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(HintScanTest, FindsTheFirstMoveInTheHintOrder) {
  const ScanCase& c = GetParam();
  Board(c.rows);
  const bool found = Ai().FindPossibleMove();
  ASSERT_EQ(found, c.tip.has_value());
  if (!found) {
    EXPECT_TRUE(Ai().nextMoveItems.empty());
    return;
  }
  EXPECT_EQ(Ai().tipItem.get(), At(*c.tip));
  EXPECT_EQ(Ai().vDirection, c.direction);
  EXPECT_EQ(Ai().combineType, c.type);
  ASSERT_EQ(Ai().nextMoveItems.size(), c.items.size());
  for (size_t k = 0; k < c.items.size(); ++k)
    EXPECT_EQ(Ai().nextMoveItems[k].get(), At(c.items[k])) << "piece " << k;
  EXPECT_EQ(Ai().GetCombine().size(), 3u);
}

// Each pattern alone on a 4x4 board, its target cell at the edge its bounds allow.
INSTANTIATE_TEST_SUITE_P(
    EachPattern, HintScanTest,
    ::testing::Values(
        ScanCase{"FromBelowLineLeft", {"----", "----", "00--", "--0-"}, Cell{2, 3}, kUp, CombineType::LShape,
                 {{2, 3}, {1, 2}, {0, 2}}},
        ScanCase{"FromAboveLineLeft", {"--0-", "00--", "----", "----"}, Cell{2, 0}, kDown, CombineType::LShape,
                 {{2, 0}, {1, 1}, {0, 1}}},
        ScanCase{"FromBelowLineRight", {"----", "----", "--00", "-0--"}, Cell{1, 3}, kUp, CombineType::LShape,
                 {{1, 3}, {2, 2}, {3, 2}}},
        ScanCase{"FromAboveLineRight", {"-0--", "--00", "----", "----"}, Cell{1, 0}, kDown, CombineType::LShape,
                 {{1, 0}, {2, 1}, {3, 1}}},
        ScanCase{"FromRightLineAbove", {"--0-", "--0-", "---0", "----"}, Cell{3, 2}, kLeft, CombineType::LShape,
                 {{3, 2}, {2, 1}, {2, 0}}},
        ScanCase{"FromRightLineBelow", {"----", "---0", "--0-", "--0-"}, Cell{3, 1}, kLeft, CombineType::LShape,
                 {{3, 1}, {2, 2}, {2, 3}}},
        ScanCase{"FromLeftLineAbove", {"-0--", "-0--", "0---", "----"}, Cell{0, 2}, kRight, CombineType::LShape,
                 {{0, 2}, {1, 1}, {1, 0}}},
        ScanCase{"FromLeftLineBelow", {"----", "0---", "-0--", "-0--"}, Cell{0, 1}, kRight, CombineType::LShape,
                 {{0, 1}, {1, 2}, {1, 3}}},
        ScanCase{"FromLeftLineOnRight", {"----", "----", "----", "0-00"}, Cell{0, 3}, kRight, CombineType::LShape,
                 {{0, 3}, {2, 3}, {3, 3}}},
        ScanCase{"FromRightLineOnLeft", {"00-0", "----", "----", "----"}, Cell{3, 0}, kLeft, CombineType::LShape,
                 {{3, 0}, {1, 0}, {0, 0}}},
        ScanCase{"FromAboveLineBelow", {"---0", "----", "---0", "---0"}, Cell{3, 0}, kDown, CombineType::LShape,
                 {{3, 0}, {3, 2}, {3, 3}}},
        // The bottom piece moving up to finish the column above it (target in row maxRows - 2).
        ScanCase{"FromBelowLineAbove", {"0---", "0---", "----", "0---"}, Cell{0, 3}, kUp, CombineType::LShape,
                 {{0, 3}, {0, 1}, {0, 0}}},
        // The middle pattern lists below, above, left, right; the moving piece is the odd one.
        ScanCase{"MiddleSideFromLeft", {"----", "---0", "--0-", "---0"}, Cell{2, 2}, kRight, CombineType::VShape,
                 {{3, 3}, {3, 1}, {2, 2}}},
        ScanCase{"MiddleSideFromRight", {"0---", "-0--", "0---", "----"}, Cell{1, 1}, kLeft, CombineType::VShape,
                 {{0, 2}, {0, 0}, {1, 1}}},
        ScanCase{"MiddleFromAbove", {"----", "----", "--0-", "-0-0"}, Cell{2, 2}, kDown, CombineType::VShape,
                 {{2, 2}, {1, 3}, {3, 3}}},
        ScanCase{"MiddleFromBelow", {"0-0-", "-0--", "----", "----"}, Cell{1, 1}, kUp, CombineType::VShape,
                 {{1, 1}, {0, 0}, {2, 0}}},
        // Four pieces around one cell do not count as a middle move, and none of them ends a line.
        ScanCase{"FourAroundIsNoMove", {"-0--", "0-0-", "-0--", "----"}, std::nullopt, {}, CombineType::LShape, {}}),
    CaseName);

// Two or more moves on one board: the hint is the first in the scan's order.
INSTANTIATE_TEST_SUITE_P(
    Order, HintScanTest,
    ::testing::Values(
        // Colour 1's move lies in column 0, colour 0's in column 3: the lower colour wins.
        ScanCase{"LowerColourFirst", {"1--0", "1---", "---0", "1--0"}, Cell{3, 0}, kDown, CombineType::LShape,
                 {{3, 0}, {3, 2}, {3, 3}}},
        // Targets (1,3) and (2,0): the lower column wins over the lower row.
        ScanCase{"LowerColumnFirst", {"00-0", "----", "----", "0-00"}, Cell{0, 3}, kRight, CombineType::LShape,
                 {{0, 3}, {2, 3}, {3, 3}}},
        // Targets (1,0) and (1,3) in one column: the lower row wins.
        ScanCase{"LowerRowFirst", {"0-00", "----", "----", "0-00"}, Cell{0, 0}, kRight, CombineType::LShape,
                 {{0, 0}, {2, 0}, {3, 0}}},
        // Target (1,1) can be filled from below, from above or from the left: from below comes first.
        ScanCase{"EarlierPatternFirst", {"-0--", "0-00", "-0--", "-0--"}, Cell{1, 2}, kUp, CombineType::LShape,
                 {{1, 2}, {2, 1}, {3, 1}}},
        // Target (1,1) can be filled from the left (ending the column below it, or as the middle of
        // the column above and below it) or from above: the line pattern from the left comes first.
        ScanCase{"LinePatternBeforeMiddle", {"-0--", "0---", "-0--", "-0--"}, Cell{0, 1}, kRight,
                 CombineType::LShape, {{0, 1}, {1, 2}, {1, 3}}}),
    CaseName);

// Wires hold pieces in place; colour bombs and ingredients have no colour to line up.
INSTANTIATE_TEST_SUITE_P(
    PiecesThatCannotMoveOrMatch, HintScanTest,
    ::testing::Values(
        // The column in column 0 needs its wired bottom piece to move: the move in column 3 is shown.
        ScanCase{"WiredPieceNeverMoves", {"0--0", "0---", "---0", "a--0"}, Cell{3, 0}, kDown, CombineType::LShape,
                 {{3, 0}, {3, 2}, {3, 3}}},
        ScanCase{"WiredSidePieceNeverMoves", {"-0--", "a---", "-0--", "----"}, std::nullopt, {},
                 CombineType::LShape, {}},
        ScanCase{"WiredTargetIsNeverFilled", {"----", "00#-", "--0-", "----"}, std::nullopt, {}, CombineType::LShape,
                 {}},
        ScanCase{"WiredMiddleTargetIsNeverFilled", {"-0--", "0#--", "-0--", "----"}, std::nullopt, {},
                 CombineType::LShape, {}},
        // A wired piece can still be part of the line.
        ScanCase{"WiredLinePieceCounts", {"a---", "0---", "----", "0---"}, Cell{0, 3}, kUp, CombineType::LShape,
                 {{0, 3}, {0, 1}, {0, 0}}},
        ScanCase{"WiredMiddleLinePieceCounts", {"a---", "-0--", "0---", "----"}, Cell{1, 1}, kLeft,
                 CombineType::VShape, {{0, 2}, {0, 0}, {1, 1}}},
        ScanCase{"BombsAndIngredientsNeverLineUp", {"BB--", "--B-", "II--", "--I-"}, std::nullopt, {},
                 CombineType::LShape, {}}),
    CaseName);

// ---- the search on a still board -------------------------------------------------------------

namespace {
// A board on which no swap makes a line: colours step by one along rows and columns (mod 3),
// so no two neighbours in a line and no two pieces one cell apart share a colour.
std::vector<std::string> NoMoveBoard(int cols, int rows) {
  std::vector<std::string> b(static_cast<size_t>(rows), std::string(static_cast<size_t>(cols), '0'));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      b[static_cast<size_t>(r)][static_cast<size_t>(c)] = static_cast<char>('0' + (c + r) % 3);
  return b;
}
}  // namespace

TEST_F(HintTest, TheHintPlaysTwoSecondsAfterTheBoardSettlesAndEveryTwoSecondsAfter) {
  Board({"0---", "0---", "----", "0---"});
  const std::set<Item*> move = {At({0, 0}), At({0, 1}), At({0, 3})};
  std::vector<engine::Ref<Item>> pieces;
  for (Square* s : board_.cells) pieces.emplace_back(s->item.get());

  LM().SetGameStatus(GameState::Playing);
  const double start = E().time.time();
  std::vector<double> shown;  // game seconds after the start at which the move's pieces played "tip"
  bool halfway = false;
  while (E().time.time() < start + 7) {
    RunFrames(1);
    if (!halfway && E().time.time() >= start + 0.5) {
      // A second search started meanwhile (a settled move and the state entry racing) folds into the first.
      LM().StartRoutine(Ai().CheckPossibleCombines());
      halfway = true;
    }
    std::set<Item*> tipped;
    for (auto& p : pieces)
      if (p && p->anim->lastTrigger() == "tip") {
        tipped.insert(p.get());
        p->anim->ResetTrigger("tip");
      }
    if (tipped.empty()) continue;
    EXPECT_EQ(tipped, move) << "at " << E().time.time() - start;
    shown.push_back(E().time.time() - start);
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NEAR(shown[0], 2.0, 0.1);
  EXPECT_NEAR(shown[1] - shown[0], 2.0, 0.1);
  EXPECT_NEAR(shown[2] - shown[1], 2.0, 0.1);
  EXPECT_EQ(Ai().tipItem.get(), At({0, 3}));
  EXPECT_EQ(LM().gameStatus(), GameState::Playing);
}

TEST_F(HintTest, TheSearchStartsOverWhenAMovesResolutionLeavesTheBoardStill) {
  Board({"0---", "0---", "----", "0---"});
  LM().limitType = LIMIT::MOVES;
  LM().Limit = 10;
  LM().star1 = 1000;  // far from won
  LM().GameStatus = GameState::Playing;  // in play, with no search running yet
  LM().FindMatches();
  RunGame(3.5);  // the resolution's 0.1 s, the search's 1 s, the display's 2 s
  ASSERT_EQ(LM().gameStatus(), GameState::Playing) << GameStateName(LM().gameStatus());
  for (Cell c : {Cell{0, 0}, Cell{0, 1}, Cell{0, 3}}) EXPECT_EQ(At(c)->anim->lastTrigger(), "tip");
}

TEST_F(HintTest, AHintWhosePieceVanishedIsDropped) {
  Board({"0---", "0---", "----", "0---"});
  LM().SetGameStatus(GameState::Playing);
  RunGame(1.5);  // found after 1 s; the display waits another second
  ASSERT_EQ(Ai().nextMoveItems.size(), 3u);
  ASSERT_EQ(Ai().corCount, 1);
  Item* gone = At({0, 1});
  board_.At(0, 1)->item.reset();
  E().Destroy(gone->gameObject());
  RunGame(1.0);
  for (Square* s : board_.cells)
    if (s->item) {
      EXPECT_NE(s->item->anim->lastTrigger(), "tip");
    }
  EXPECT_EQ(Ai().corCount, 0) << "a later display may run";
}

TEST_F(HintTest, ABoardWithoutAMoveIsAnnouncedAndRegenerated) {
  auto rows = NoMoveBoard(6, 6);
  rows[2][3] = 'H';  // a striped piece, given back the colour of the plain piece it replaces
  Board(rows);
  board_.PieceAt(3, 2)->COLOR = (3 + 2) % 3;
  LM().colorLimit = 4;
  LM().limitType = LIMIT::MOVES;
  LM().Limit = 12;
  LM().target = Target::COLLECT;
  LM().collectItems = {CollectItems::Item1, CollectItems::Item2};
  LM().ingrCountTarget = {5, 7};
  LevelManager::Score = 40;
  Item* striped = board_.PieceAt(3, 2);
  std::vector<engine::Ref<Item>> plain;
  for (Square* s : board_.cells)
    if (s->item.get() != striped) plain.emplace_back(s->item.get());

  LM().SetGameStatus(GameState::Playing);
  RunGame(1.1);
  EXPECT_EQ(LM().gameStatus(), GameState::RegenLevel);
  ASSERT_NE(Banner(), nullptr);
  EXPECT_TRUE(Banner()->activeSelf());
  EXPECT_EQ(Sounds("noMatch"), 1);

  RunGame(2.2);  // 1 s of banner, then the fill, and the 1 s fade of the old pieces
  EXPECT_EQ(LM().gameStatus(), GameState::Playing);
  EXPECT_FALSE(LM().DragBlocked());
  EXPECT_FALSE(Banner()->activeSelf()) << "the banner hides itself";
  EXPECT_TRUE(LM().GetMatches(FindSeparating::NONE, 3).empty()) << "no ready line";
  EXPECT_EQ(board_.PieceAt(3, 2), striped) << "special pieces stay";
  for (auto& old : plain) EXPECT_FALSE(old) << "every old plain piece is gone";
  for (Square* s : board_.cells) {
    ASSERT_NE(s->item.get(), nullptr) << "a new piece at " << s->col << "," << s->row;
    if (s->item.get() != striped) {
      EXPECT_LT(s->item->COLOR, 4);
    }
  }
  EXPECT_EQ(LevelManager::Score, 40);
  EXPECT_EQ(LM().Limit, 12);
  EXPECT_EQ(LM().moveID, 0);
  EXPECT_EQ(LM().ingrCountTarget, (std::array<int, 2>{5, 7}));
  EXPECT_EQ(Sounds("noMatch"), 1);
}

TEST_F(HintTest, NoRegenerationWhileTheBoardIsBusy) {
  Board(NoMoveBoard(5, 5));
  LM().SetGameStatus(GameState::Playing);
  LM().SetDragBlocked(true);  // a move resolving when the search looks
  RunGame(2.0);
  EXPECT_EQ(LM().gameStatus(), GameState::Playing);
  EXPECT_FALSE(Banner()->activeSelf());
  EXPECT_EQ(Sounds("noMatch"), 0);

  // The search stopped; it is the next settled move that starts another.
  LM().SetDragBlocked(false);
  RunGame(2.0);
  EXPECT_EQ(LM().gameStatus(), GameState::Playing);
  EXPECT_EQ(Sounds("noMatch"), 0);
}
