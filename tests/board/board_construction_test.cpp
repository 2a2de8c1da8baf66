// Building a level's board on screen: cells and their pictures, block and
// obstacle layers, the frame around the board and its holes, the exit arrows
// of ingredient levels, and the field's entry slide that starts play.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/square.h"
#include "game/level_manager.h"
#include "meta/init_script.h"
#include "pieces/item.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "support/board_fixture.h"
#include "support/test_support.h"

namespace {

// The number under which the tests store their level text and open it.
constexpr int kLevel = 90;

/// A level file around a grid of cell codes, one string of space-separated codes per row.
std::string LevelText(const std::vector<std::string>& rows, const std::string& goal = "MODE 0\n") {
  int cols = 0;
  // Each code is two characters and a space stands between codes, so n codes take 3n - 1
  // characters: a row of 9 is 26 long, and (26 + 1) / 3 gives 9.
  if (!rows.empty()) cols = static_cast<int>((rows[0].size() + 1) / 3);
  std::string text = goal + "SIZE " + std::to_string(cols) + "/" + std::to_string(rows.size()) +
                     "\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100/200/300\nCOLLECT SCORE 500\n";
  for (const auto& r : rows) text += r + "\n";
  return text;
}

/// A board of plain cells with a few cells given other codes.
std::vector<std::string> Grid(int cols, int rows, const std::vector<std::tuple<int, int, std::string>>& codes = {}) {
  // The table is indexed row first, while the overrides name the column first. A cell without an
  // override stays "10", and of two overrides for one cell the later wins.
  std::vector<std::vector<std::string>> cells(static_cast<size_t>(rows), std::vector<std::string>(cols, "10"));
  for (const auto& [c, r, code] : codes) cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = code;
  std::vector<std::string> out;
  for (const auto& row : cells) {
    std::string line;
    // The space goes before each code but the first. A trailing one would break the row format
    // that LevelText() measures its width by.
    for (const auto& code : row) line += (line.empty() ? "" : " ") + code;
    out.push_back(line);
  }
  return out;
}

const std::string kIngredientGoal = "MODE 2\nCOLLECT COUNT 2/2\nCOLLECT ITEMS 1/2\n";

std::string Picture(const engine::GameObject* o) {
  auto* r = o->GetComponent<engine::SpriteRenderer>();
  // An object without a renderer gives a readable mismatch in the comparison instead of a null
  // access.
  return r ? r->sprite : "<none>";
}

std::string Fixed(float v) {
  char buf[32];
  // Values that would round to zero are replaced by 0, so that "-0.000" cannot spoil a string
  // comparison: -0.0003 prints as "0.000", -0.0006 as "-0.001".
  std::snprintf(buf, sizeof buf, "%.3f", std::fabs(v) < 5e-4f ? 0.0f : v);
  return buf;
}

/// A layer or frame piece as "picture order (x, y, z)", or with its rotation for frame pieces.
std::string Describe(const engine::GameObject* o, bool withRotation) {
  auto* r = o->GetComponent<engine::SpriteRenderer>();
  const engine::Vector3 p = o->transform().localPosition;
  std::string s = Picture(o) + " " + (r ? std::to_string(r->sortingOrder) : "-");
  if (withRotation) s += " rot " + Fixed(o->transform().localRotation);
  return s + " (" + Fixed(p.x) + ", " + Fixed(p.y) + ", " + Fixed(p.z) + ")";
}

}  // namespace

class BoardConstructionTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadGame();
  }
  /// Reads the level and builds its cells and frame, as a level start does before the fill.
  void Build(const std::vector<std::string>& rows, const std::string& goal = "MODE 0\n") {
    // A playable level with the goal, then the cells under test, which may be too few to play on.
    PutLevel(kLevel, LevelText(Grid(3, 2), goal));
    // A fatal assertion leaves only this helper, not the test that called it, which is why the
    // tests wrap Build() and StartLevel() in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(LM().LoadDataFromLocal(kLevel)) << LM().lastLoadError.reason;
    SetCellTable(LM(), rows);
    // The cells come first because the frame pieces are children of the cells, where Frame() looks
    // for them.
    LM().GenerateLevel();
    LM().GenerateOutline();
  }
  /// Starts the level through the controller: prepared, then its banner ends (between frames).
  void StartLevel(const std::vector<std::string>& rows, const std::string& goal = "MODE 0\n") {
    PutLevel(kLevel, LevelText(rows, goal));
    E().settings().SetInt("OpenLevel", kLevel);
    LM().SetGameStatus(GameState::PrepareGame);
    ASSERT_EQ(LM().gameStatus(), GameState::PrepareGame);
    // The event is delivered directly and no frame is run here, so a test can still read the
    // field's position at the very start of its slide.
    ASSERT_TRUE(InitScript::Instance->preplay->SendMessage("OnFinished")) << "the banner's end event";
    ASSERT_EQ(LM().gameStatus(), GameState::WaitForPopup);
  }
  // A missing cell is recorded as a failure but null is still returned, as a fatal assertion
  // cannot be used in a function with a result. A test that goes on to use the cell has to stop on
  // null itself.
  Square* Cell(int col, int row) {
    Square* s = LM().GetSquare(col, row);
    EXPECT_NE(s, nullptr) << col << "," << row;
    return s;
  }
  std::vector<std::string> Layers(int col, int row) {
    std::vector<std::string> out;
    // The layers are listed in stored order, from the bottom up, so the comparisons check stacking
    // as well as pictures. Each layer must also hang on its own cell.
    for (auto& layer : Cell(col, row)->block) {
      EXPECT_EQ(layer->parent(), Cell(col, row)->gameObject());
      out.push_back(Describe(layer.get(), false));
    }
    return out;
  }
  // Pieces come in the order of the cell's children, and the expected lists depend on that order.
  std::vector<std::string> Frame(int col, int row) {
    std::vector<std::string> out;
    for (auto* child : Cell(col, row)->gameObject()->children())
      if (child->name == "outline") out.push_back(Describe(child, true));
    return out;
  }
  // Arrows are told by their picture, unlike frame pieces, which are told by their object name.
  std::vector<engine::GameObject*> Arrows(int col, int row) {
    std::vector<engine::GameObject*> out;
    for (auto* child : Cell(col, row)->gameObject()->children())
      if (Picture(child) == "arrow_ingredients") out.push_back(child);
    return out;
  }
  engine::Vector3 FieldPosition() { return LM().GameField->transform().localPosition; }
};

TEST_F(BoardConstructionTest, CellsSitOnTheGridUnderTheField) {
  LM().firstSquarePosition = {0.5f, -0.25f};
  ASSERT_NO_FATAL_FAILURE(Build(Grid(4, 3)));
  ASSERT_EQ(LM().squaresArray.size(), 12u);
  struct Case { int col, row; float x, y; };
  // The grid step is 1.2, with y falling as the row grows. From (0.5, -0.25), column 3 lies at 0.5
  // + 3 * 1.2 = 4.1 and row 2 at -0.25 - 2 * 1.2 = -2.65.
  for (Case c : {Case{0, 0, 0.5f, -0.25f}, Case{3, 0, 4.1f, -0.25f}, Case{1, 2, 1.7f, -2.65f}}) {
    Square* s = Cell(c.col, c.row);
    ASSERT_NE(s, nullptr);
    // Cells are stored row by row: with 4 columns, cell (1,2) is at index 1 + 2 * 4 = 9.
    EXPECT_EQ(LM().squaresArray[static_cast<size_t>(c.col + c.row * 4)].get(), s);
    EXPECT_EQ(s->col, c.col);
    EXPECT_EQ(s->row, c.row);
    EXPECT_EQ(s->type, SquareTypes::EMPTY);
    EXPECT_EQ(s->gameObject()->parent(), LM().GameField.get());
    EXPECT_TRUE(s->gameObject()->activeSelf());
    const engine::Vector3 p = s->gameObject()->transform().localPosition;
    EXPECT_NEAR(p.x, c.x, 1e-5) << c.col << "," << c.row;
    EXPECT_NEAR(p.y, c.y, 1e-5) << c.col << "," << c.row;
    EXPECT_EQ(p.z, 0);
  }
}

TEST_F(BoardConstructionTest, CellPicturesMakeAChequer) {
  // 's' the template's picture, 'a' the alternate one: the alternate lies where col + row + width is even.
  struct Case { int cols; std::vector<std::string> pictures; };
  // The width shifts the pattern. Cell (0,0) of a board 9 wide sums to 9, odd, and has the
  // template's picture; on a board 8 wide it sums to 8, even, and has the alternate one.
  for (const Case& c : {Case{9, {"sasasasas", "asasasasa"}}, Case{8, {"asasasas", "sasasasa"}},
                        Case{3, {"sas", "asa", "sas"}}, Case{4, {"asas", "sasa", "asas"}}}) {
    SCOPED_TRACE(c.cols);
    ASSERT_NO_FATAL_FAILURE(Build(Grid(c.cols, static_cast<int>(c.pictures.size()))));
    for (int r = 0; r < static_cast<int>(c.pictures.size()); ++r) {
      std::string seen;
      for (int col = 0; col < c.cols; ++col) {
        const std::string p = Picture(Cell(col, r)->gameObject());
        // An unexpected picture becomes '?', so a failure shows which column it is in.
        seen += p == "square" ? 's' : p == "square_alt" ? 'a' : '?';
      }
      EXPECT_EQ(seen, c.pictures[static_cast<size_t>(r)]) << "row " << r;
    }
  }
}

TEST_F(BoardConstructionTest, CellCodesGiveKindsAndLayers) {
  struct Case { std::string code; SquareTypes type; std::vector<std::string> layers; bool pictureShown = true; };
  const std::string block = "block 0 (0.000, 0.000, -0.010)";
  const std::vector<Case> cases = {
      {"10", SquareTypes::EMPTY, {}},
      {"00", SquareTypes::NONE, {}, false},
      {"03", SquareTypes::NONE, {}, false},  // a hole takes no wire
      {"83", SquareTypes::EMPTY, {}},        // an unknown cell digit: plain, and no wire
      {"18", SquareTypes::EMPTY, {}},        // an unknown obstacle digit
      {"20", SquareTypes::BLOCK, {block}},
      {"50", SquareTypes::BLOCK, {block, "block_double 1 (0.000, 0.000, -0.010)"}},  // the double picture on top
      {"23", SquareTypes::WIREBLOCK, {block, "wire 3 (0.000, 0.000, -0.500)"}},
      {"13", SquareTypes::WIREBLOCK, {"wire 3 (0.000, 0.000, -0.500)"}},
      {"14", SquareTypes::SOLIDBLOCK, {"solid 3 (0.000, 0.000, -0.500)"}},
      {"16", SquareTypes::UNDESTROYABLE, {"undestroyable 3 (0.000, 0.000, -0.500)"}},
      {"17", SquareTypes::THRIVING, {"thriving 3 (0.000, 0.000, -0.500)"}},
      {"54", SquareTypes::SOLIDBLOCK, {block, "block_double 1 (0.000, 0.000, -0.010)", "solid 3 (0.000, 0.000, -0.500)"}},
  };
  std::vector<std::tuple<int, int, std::string>> codes;
  // Case i sits in column i of the middle row, so one board serves the whole table and a failing
  // column leads back to its code.
  for (size_t i = 0; i < cases.size(); ++i) codes.emplace_back(static_cast<int>(i), 1, cases[i].code);
  ASSERT_NO_FATAL_FAILURE(Build(Grid(static_cast<int>(cases.size()), 3, codes)));
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("code " + c.code);
    Square* s = Cell(static_cast<int>(i), 1);
    EXPECT_EQ(s->type, c.type);
    EXPECT_EQ(Layers(static_cast<int>(i), 1), c.layers);
    // A hole keeps its cell object and renderer; only the renderer is switched off.
    EXPECT_EQ(s->gameObject()->GetComponent<engine::SpriteRenderer>()->enabled(), c.pictureShown);
  }
}

TEST_F(BoardConstructionTest, AThrivingBlockTakesTheCellFromItsPiece) {
  ASSERT_NO_FATAL_FAILURE(Build(Grid(3, 1, {{1, 0, "20"}})));
  Square* s = Cell(1, 0);
  auto* pieceObject = E().CreateObject("Item", LM().GameField.get());
  auto* piece = pieceObject->AddComponent<Item>();
  // Build() stops before the board is filled, so the piece is made by hand and linked both ways,
  // from piece to cell and from cell to piece.
  piece->square = s;
  s->item = piece;
  // The reference turns false once the object is gone, which the raw pointer could not tell.
  engine::ObjRef pieceRef = pieceObject;

  LM().CreateObstacles(1, 0, s, SquareTypes::THRIVING);
  EXPECT_EQ(s->type, SquareTypes::THRIVING);
  // The cell lets go of its piece at once, although the piece itself lives on until its fade ends.
  EXPECT_FALSE(s->item);
  EXPECT_EQ(Layers(1, 0), (std::vector<std::string>{"block 0 (0.000, 0.000, -0.010)",
                                                   "thriving 3 (0.000, 0.000, -0.500)"}))
      << "the thriving block goes on top of the block layer";
  EXPECT_TRUE(piece->destroying) << "the piece fades away";
  // Past this point `piece` may dangle, so its flag is read before the time runs and only the
  // reference is tested after it.
  RunFor(1.1);
  EXPECT_FALSE(pieceRef) << "the piece has faded away";

  // A spread into an empty neighbour: nothing to destroy.
  LM().CreateObstacles(2, 0, Cell(2, 0), SquareTypes::THRIVING);
  EXPECT_EQ(Cell(2, 0)->type, SquareTypes::THRIVING);
  EXPECT_EQ(Layers(2, 0), (std::vector<std::string>{"thriving 3 (0.000, 0.000, -0.500)"}));
}

// ---- the frame ----------------------------------------------------------------

TEST_F(BoardConstructionTest, ABoardWithoutHolesIsFramedAlongItsRim) {
  ASSERT_NO_FATAL_FAILURE(Build(Grid(4, 3)));
  // Corner pieces are shifted by 0.015 toward their corner and straight ones by 0.425 toward their
  // side. Each name gives the side of the cell on which the piece lies.
  const std::string tl = "outline3 1 rot 180.000 (-0.015, 0.015, 0.000)";
  const std::string tr = "outline3 1 rot 90.000 (0.015, 0.015, 0.000)";
  const std::string bl = "outline3 1 rot -90.000 (-0.015, -0.015, 0.000)";
  const std::string br = "outline3 1 rot 0.000 (0.015, -0.015, 0.000)";
  const std::string top = "outline1 1 rot 270.000 (0.000, 0.425, 0.000)";
  const std::string bottom = "outline1 1 rot 90.000 (0.000, -0.425, 0.000)";
  const std::string left = "outline1 1 rot 0.000 (-0.425, 0.000, 0.000)";
  const std::string right = "outline1 1 rot 180.000 (0.425, 0.000, 0.000)";
  using V = std::vector<std::string>;
  // Listed from the top row down, as row 0 is the highest. Each corner cell holds two equal
  // pieces, and the two cells off the rim hold none.
  const std::vector<std::vector<V>> expected = {
      {{tl, tl}, {top}, {top}, {tr, tr}},
      {{left}, {}, {}, {right}},
      {{bl, bl}, {bottom}, {bottom}, {br, br}},
  };
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(Frame(c, r), expected[static_cast<size_t>(r)][static_cast<size_t>(c)]) << c << "," << r;
}

TEST_F(BoardConstructionTest, AHoleInTheMiddleGetsFourInnerCorners) {
  ASSERT_NO_FATAL_FAILURE(Build(Grid(5, 5, {{2, 2, "00"}})));
  // One piece for each pair of neighbouring cells that meet at a corner of the hole, in the order
  // left-up, right-down, right-up, left-down. They share the hole's centre and differ only in
  // rotation.
  EXPECT_EQ(Frame(2, 2), (std::vector<std::string>{
                             "outline2 1 rot 0.000 (0.000, 0.000, 0.000)",
                             "outline2 1 rot 180.000 (0.000, 0.000, 0.000)",
                             "outline2 1 rot 270.000 (0.000, 0.000, 0.000)",
                             "outline2 1 rot 90.000 (0.000, 0.000, 0.000)",
                         }));
  // The pieces belong to the hole: the cells beside it, and the diagonal one tried here, get none
  // of their own.
  for (auto [c, r] : {std::pair{2, 1}, std::pair{1, 2}, std::pair{3, 2}, std::pair{2, 3}, std::pair{1, 1}})
    EXPECT_TRUE(Frame(c, r).empty()) << c << "," << r;
}

TEST_F(BoardConstructionTest, HolesWithoutCornerPairsGetStraightEdges) {
  // The left column is holes; beyond the board's edge the nearest cell counts, so
  // each of these holes sees only the cell to its right.
  ASSERT_NO_FATAL_FAILURE(Build(Grid(3, 3, {{0, 0, "00"}, {0, 1, "00"}, {0, 2, "00"}, {2, 1, "00"}})));
  // A hole's straight piece lies 0.395 from its centre toward the cell, a little less than the
  // 0.425 of a piece on the board's rim.
  const std::string toRight = "outline1 1 rot 180.000 (0.395, 0.000, 0.000)";
  EXPECT_EQ(Frame(0, 1), (std::vector<std::string>{toRight}));
  EXPECT_EQ(Frame(0, 0), (std::vector<std::string>{toRight, toRight})) << "a corner is visited twice";
  // A hole on the right edge between two cells above and below, with a cell to its left:
  // the left-up and left-down corner pairs apply.
  EXPECT_EQ(Frame(2, 1), (std::vector<std::string>{"outline2 1 rot 0.000 (0.000, 0.000, 0.000)",
                                                  "outline2 1 rot 90.000 (0.000, 0.000, 0.000)"}));
}

TEST_F(BoardConstructionTest, AHolesStraightEdgeIsTurnedTowardTheCellItBorders) {
  // A hole in the middle whose only cell neighbour is on one side: the edge piece lies
  // toward that cell and is turned like the rim's piece on that side of a cell.
  struct Case { int col, row; const char* piece; };
  // The case names the one cell left on the board. The piece expected on the centre hole points to
  // it: the cell above, (1,0), gives y = +0.395 and the rim's top rotation of 270.
  for (Case c : {Case{1, 0, "outline1 1 rot 270.000 (0.000, 0.395, 0.000)"},
                 Case{1, 2, "outline1 1 rot 90.000 (0.000, -0.395, 0.000)"},
                 Case{0, 1, "outline1 1 rot 0.000 (-0.395, 0.000, 0.000)"},
                 Case{2, 1, "outline1 1 rot 180.000 (0.395, 0.000, 0.000)"}}) {
    SCOPED_TRACE(c.piece);
    std::vector<std::tuple<int, int, std::string>> holes;
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        if (col != c.col || row != c.row) holes.emplace_back(col, row, "00");
    ASSERT_NO_FATAL_FAILURE(Build(Grid(3, 3, holes)));
    EXPECT_EQ(Frame(1, 1), (std::vector<std::string>{c.piece}));
  }
}

TEST_F(BoardConstructionTest, AHoleWithOneCellBesideItGetsOneStraightEdge) {
  ASSERT_NO_FATAL_FAILURE(Build(Grid(5, 4, {{1, 1, "00"}, {2, 1, "00"}, {3, 1, "00"}, {2, 2, "00"}})));
  // (2,1) has holes left, right and below, a cell above; (2,2) a hole above, cells on three sides.
  EXPECT_EQ(Frame(2, 1), (std::vector<std::string>{"outline1 1 rot 270.000 (0.000, 0.395, 0.000)"}));
  // With a hole above, only the two lower pairs are complete: right-down gives the piece turned by
  // 180 and left-down the one turned by 90.
  EXPECT_EQ(Frame(2, 2), (std::vector<std::string>{"outline2 1 rot 180.000 (0.000, 0.000, 0.000)",
                                                  "outline2 1 rot 90.000 (0.000, 0.000, 0.000)"}));
}

TEST_F(BoardConstructionTest, AnInteriorCellWithThreeHolesDiagonallyGetsAnOuterCorner) {
  // The holes form two groups of three around (2,2), one up and to the left, one down and to the
  // right. Each group gives one outer corner, with the same rotation and shift as the board's own
  // top-left and bottom-right corners.
  ASSERT_NO_FATAL_FAILURE(Build(Grid(5, 5, {{1, 1, "00"}, {2, 1, "00"}, {1, 2, "00"}, {3, 3, "00"}, {3, 2, "00"}, {2, 3, "00"}})));
  EXPECT_EQ(Frame(2, 2), (std::vector<std::string>{"outline3 1 rot 180.000 (-0.015, 0.015, 0.000)",
                                                  "outline3 1 rot 0.000 (0.015, -0.015, 0.000)"}));
  // Cell (3,1) has holes to its left and below, but the cell diagonally between them is (2,2),
  // which is no hole. All three must be holes for a corner.
  EXPECT_TRUE(Frame(3, 1).empty()) << "a cell in the diagonal: no corner";

  // Holes above and to the left of (2,2) but a cell diagonally between them.
  ASSERT_NO_FATAL_FAILURE(Build(Grid(5, 5, {{2, 1, "00"}, {1, 2, "00"}})));
  EXPECT_TRUE(Frame(2, 2).empty());
  // The same holds seen from the other side: (1,1) has holes to its right and below, with the cell
  // (2,2) between them.
  EXPECT_TRUE(Frame(1, 1).empty());
}

// ---- ingredient exits ------------------------------------------------------------

TEST_F(BoardConstructionTest, IngredientLevelsMarkEveryBottomCellOnce) {
  struct Case { std::string goal; bool arrows; };
  // The mode alone decides. A first count of 0 still gives arrows in mode 2, while mode 1 gives
  // none even with counts to collect.
  for (const Case& c : {Case{kIngredientGoal, true},
                        Case{"MODE 2\nCOLLECT COUNT 0/3\nCOLLECT ITEMS 0/2\n", true},
                        Case{"MODE 1\nCOLLECT COUNT 3/3\nCOLLECT ITEMS 1/2\n", false}}) {
    SCOPED_TRACE(c.goal);
    // The bottom cell of column 1 is a hole, and the loop below expects an arrow there as well.
    ASSERT_NO_FATAL_FAILURE(StartLevel(Grid(3, 3, {{1, 2, "00"}}), c.goal));
    // Marking that was repeated on later frames would show up as a second arrow in the count.
    RunFrames(3);
    for (int col = 0; col < 3; ++col) {
      auto arrows = Arrows(col, 2);
      ASSERT_EQ(arrows.size(), c.arrows ? 1u : 0u) << "bottom cell " << col;
      if (c.arrows) {
        // The arrow hangs 0.7 below the cell's centre, just past half the grid step of 1.2.
        EXPECT_EQ(arrows[0]->transform().localPosition, (engine::Vector3{0, -0.7f, 0}));
      }
      EXPECT_TRUE(Arrows(col, 1).empty());
    }
    LM().SetGameStatus(GameState::Map);  // clears the board
    RunFrames(1);
  }
}

// ---- the entry slide -----------------------------------------------------------------

TEST_F(BoardConstructionTest, TheFieldSlidesInFromTheRightAndSettles) {
  struct Case { int cols, rows; std::string goal; float x, y; };
  // The resting place moves by 0.363636 for each column or row: 9 columns give x = -3.272727, 8
  // give -2.909091, and 6 rows give y = 2.181818. An ingredient level rests 0.3 higher, at
  // 3.572727 instead of 3.272727.
  for (const Case& c : {Case{9, 9, "MODE 1\nCOLLECT COUNT 5/5\nCOLLECT ITEMS 1/2\n", -3.272727f, 3.272727f},
                        Case{9, 9, kIngredientGoal, -3.272727f, 3.572727f},
                        Case{8, 6, "MODE 0\n", -2.909091f, 2.181818f}}) {
    SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.rows) + " " + c.goal);
    ASSERT_NO_FATAL_FAILURE(StartLevel(Grid(c.cols, c.rows), c.goal));
    EXPECT_TRUE(LM().GameField->activeSelf());
    // Read before any frame has run: the field must already be 15 to the right, or it would flash
    // at its resting place first.
    EXPECT_NEAR(FieldPosition().x, c.x + 15, 1e-4) << "off screen to the right at once";
    EXPECT_NEAR(FieldPosition().y, c.y, 1e-4);
    EXPECT_EQ(FieldPosition().z, 0);
    EXPECT_TRUE(LM().GameField->GetComponent<engine::Animation>()->IsPlaying("appear"));
    float leftmost = FieldPosition().x;
    for (int i = 0; i < 75; ++i) {
      RunFrames(1);
      // The field comes from the right, so its smallest x is the far end of the overshoot, after
      // which it returns to its place.
      leftmost = std::min(leftmost, FieldPosition().x);
      // The slide is purely horizontal, so the height must hold on each frame.
      EXPECT_NEAR(FieldPosition().y, c.y, 1e-4);
    }
    // The tolerance is wider than for the resting place because the position is sampled once a
    // frame, and the extreme may fall between two samples.
    EXPECT_NEAR(leftmost, c.x - 0.2f, 1e-2) << "overshoots by 0.2";
    EXPECT_NEAR(FieldPosition().x, c.x, 1e-4);
    // Going back to the map ends this level before the next case starts its own.
    LM().SetGameStatus(GameState::Map);
    RunFrames(1);
  }
}

TEST_F(BoardConstructionTest, PlayStartsOneSecondAfterTheSlideStarts) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(Grid(9, 9)));
  EXPECT_EQ(LM().gameStatus(), GameState::WaitForPopup);
  RunFrames(1);  // the slide's first frame
  // The second is counted from the slide's first frame, not from the call that started the level.
  // Whole microseconds allow an exact comparison below.
  const int64_t start = E().time.timeUs();
  while (E().time.timeUs() < start + 1'000'000) {
    // Checked before each further frame, so a start that comes too early fails with the time at
    // which it happened.
    ASSERT_EQ(LM().gameStatus(), GameState::WaitForPopup) << "at " << (E().time.timeUs() - start) << " us";
    RunFrames(1);
  }
  // The loop may end only on the exact second, which needs a frame step that divides it. Play must
  // then have begun on this very frame, not on the one after.
  EXPECT_EQ(E().time.timeUs(), start + 1'000'000);
  EXPECT_EQ(LM().gameStatus(), GameState::Playing);
}
