// The level file: its keyword and grid lines, the values carried from one
// file to the next, every way a file can fail, and the sample levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/level_manager.h"
#include "platform/log.h"
#include "support/test_support.h"

namespace {

// Every value a load writes, comparable as a whole.
struct Loaded {
  int target, maxCols, maxRows, limitType, Limit, colorLimit, star1, star2, star3, targetScore;
  std::array<int, 2> ingrCountTarget, collectItems, ingrTarget;
  // Block and obstacle of each cell in table order, so one differing cell makes two snapshots
  // unequal.
  std::vector<std::pair<int, int>> cells;
  // Only the size of squaresArray is compared, not its contents.
  size_t squares;
  bool operator==(const Loaded&) const = default;
};

// The initialisers are matched to the fields of Loaded by position. Most are plain ints, so two of
// them swapped would still compile; keep both lists in the same order.
Loaded Snapshot(const LevelManager& lm) {
  Loaded s{static_cast<int>(lm.target), lm.maxCols, lm.maxRows, static_cast<int>(lm.limitType), lm.Limit,
           lm.colorLimit, lm.star1, lm.star2, lm.star3, lm.targetScore,
           lm.ingrCountTarget, {static_cast<int>(lm.collectItems[0]), static_cast<int>(lm.collectItems[1])},
           {static_cast<int>(lm.ingrTarget[0]), static_cast<int>(lm.ingrTarget[1])}, {}, lm.squaresArray.size()};
  for (const SquareBlocks& r : lm.levelSquaresFile)
    s.cells.emplace_back(static_cast<int>(r.block), static_cast<int>(r.obstacle));
  return s;
}

// The table is stored row by row: on a board 6 wide, column 2 of row 1 is record 1 * 6 + 2 = 8.
// The pair holds the two digits of the cell's code, so "13" reads as (1, 3). `at` throws for a
// cell outside the table instead of reading past it.
std::pair<int, int> Cell(const LevelManager& lm, int col, int row) {
  const SquareBlocks& r = lm.levelSquaresFile.at(static_cast<size_t>(row * lm.maxCols + col));
  return {static_cast<int>(r.block), static_cast<int>(r.obstacle)};
}

// In the grid the first digit of a code is the block and the second the obstacle. The two 20s and
// the two 50s are the cells that CountBlockLayers counts.
const char* const kExample =
    "MODE 1\n"
    "SIZE 6/5\n"
    "LIMIT 0/25\n"
    "COLOR LIMIT 5\n"
    "STARS 1500/3000/4500\n"
    "COLLECT COUNT 20/15\n"
    "COLLECT ITEMS 2/4\n"
    "00 10 10 10 10 00\n"
    "10 20 13 13 20 10\n"
    "10 50 14 14 50 10\n"
    "10 10 16 17 10 10\n"
    "10 10 10 10 10 10\n";

// A playable level that sets every value but the goal slots: 3x3 plain cells,
// 20 moves, four colours. Cases that are about other lines load it first.
const char* const kPlayable =
    "MODE 0\n"
    "SIZE 3/3\n"
    "LIMIT 0/30\n"
    "COLOR LIMIT 4\n"
    "STARS 100/200/300\n"
    "COLLECT SCORE 500\n";

// Expects bare '\n' endings; text that already has CRLF would get a second '\r' on each line.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Binary mode keeps the line endings as stored. A file that does not open gives an empty string.
std::string ReadSampleLevel(int n) {
  std::ifstream in(std::string(PLUMTUCK_SAMPLE_LEVELS_DIR) + "/" + std::to_string(n) + ".txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// SetUp provides one controller. Tests that run a table of cases put a new one in `lm_` for each
// case, because a controller carries values from one load to the next and a case could otherwise
// pass on what the case before it left. The fixture does not delete the controllers it replaces.
class LevelLoaderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    lm_ = NewController();
  }
  LevelManager* NewController() { return E().CreateObject("LevelManager")->AddComponent<LevelManager>(); }
  // Gives false on a failure, whose line and reason are then in the controller's lastLoadError.
  bool Load(const std::string& text) { return lm_->ProcessGameDataFromString(text); }
  LevelManager& LM() { return *lm_; }

  LevelManager* lm_ = nullptr;
};

TEST_F(LevelLoaderTest, ExampleFileFillsEveryField) {
  ASSERT_TRUE(Load(kExample));
  const LevelManager& lm = LM();
  EXPECT_EQ(lm.target, Target::COLLECT);
  EXPECT_EQ(lm.maxCols, 6);
  EXPECT_EQ(lm.maxRows, 5);
  EXPECT_EQ(lm.limitType, LIMIT::MOVES);
  EXPECT_EQ(lm.Limit, 25);
  EXPECT_EQ(lm.colorLimit, 5);
  EXPECT_EQ((std::array{lm.star1, lm.star2, lm.star3}), (std::array{1500, 3000, 4500}));
  EXPECT_EQ(lm.ingrCountTarget, (std::array{20, 15}));
  EXPECT_EQ(lm.collectItems, (std::array{CollectItems::Item2, CollectItems::Item4}));
  // MODE 1 is a COLLECT level, so the items went to the colours and the ingredient slots stay
  // empty.
  EXPECT_EQ(lm.ingrTarget, (std::array{Ingredients::None, Ingredients::None}));
  EXPECT_EQ(lm.levelSquaresFile.size(), 30u);
  EXPECT_EQ(lm.squaresArray.size(), 30u);
  // The cells are picked so that a mix-up of column and row shows: column 4 of row 2 is a 50,
  // while column 2 of row 4 is a plain 10.
  EXPECT_EQ(Cell(lm, 0, 0), std::make_pair(0, 0));
  EXPECT_EQ(Cell(lm, 5, 0), std::make_pair(0, 0));
  EXPECT_EQ(Cell(lm, 1, 1), std::make_pair(2, 0));
  EXPECT_EQ(Cell(lm, 2, 1), std::make_pair(1, 3));
  EXPECT_EQ(Cell(lm, 4, 2), std::make_pair(5, 0));
  EXPECT_EQ(Cell(lm, 3, 2), std::make_pair(1, 4));
  EXPECT_EQ(Cell(lm, 2, 3), std::make_pair(1, 6));
  EXPECT_EQ(Cell(lm, 3, 3), std::make_pair(1, 7));
  EXPECT_EQ(Cell(lm, 5, 4), std::make_pair(1, 0));
  // Two 20 cells with one layer each and two 50 cells with two each make 6.
  EXPECT_EQ(lm.CountBlockLayers(), 2 * 1 + 2 * 2);
}

// Each case starts from a controller that has loaded kPlayable.
struct RuleCase {
  const char* name;
  std::string text;
  std::function<void(const LevelManager&)> check;
};

// Each text has to load, so it must also leave a playable level together with what kPlayable set.
// A text that fails to load ends the test, because the loop asserts it; a failed check inside a
// case lets the next case run.
TEST_F(LevelLoaderTest, FormatRules) {
  const std::vector<RuleCase> cases = {
      {"keywords need no blank after them", "MODE3\nLIMIT1/60",
       [](auto& lm) {
         EXPECT_EQ(lm.target, Target::BLOCKS);
         EXPECT_EQ(lm.limitType, LIMIT::TIME);
         EXPECT_EQ(lm.Limit, 60);
       }},
      {"a colour-limit line is not a limit line", "COLOR LIMIT 5",
       [](auto& lm) {
         // "COLOR LIMIT 5" contains the word LIMIT. Taken for a limit line it would touch Limit
         // and limitType, so both are checked to still hold what kPlayable set.
         EXPECT_EQ(lm.colorLimit, 5);
         EXPECT_EQ(lm.Limit, 30);
         EXPECT_EQ(lm.limitType, LIMIT::MOVES);
       }},
      {"the keyword is deleted wherever it stands", "LIMIT 1/LIMIT45\nMODE MODE3\nSTARS 1/2/STARS3",
       [](auto& lm) {
         // With the keyword removed, "LIMIT 1/LIMIT45" leaves " 1/45": kind 1 and limit 45. "MODE
         // MODE3" leaves 3 in the same way.
         EXPECT_EQ(lm.Limit, 45);
         EXPECT_EQ(lm.target, Target::BLOCKS);
         EXPECT_EQ(lm.star3, 3);
       }},
      {"signs and white space around values", "COLLECT SCORE \t+1500 \nCOLLECT COUNT -2\nSIZE  3 / 2 ",
       [](auto& lm) {
         EXPECT_EQ(lm.targetScore, 1500);
         // The goal is still SCORE here, so a negative collect count does not stop the load.
         EXPECT_EQ(lm.ingrCountTarget[0], -2);
         EXPECT_EQ(lm.maxCols, 3);
         EXPECT_EQ(lm.maxRows, 2);
       }},
      {"the 32-bit extremes are integers", "COLLECT SCORE -2147483648\nCOLLECT COUNT 2147483647",
       [](auto& lm) {
         // These are the last values accepted; 2147483648 and -2147483649, one step further, are
         // among the failure cases below.
         EXPECT_EQ(lm.targetScore, INT32_MIN);
         EXPECT_EQ(lm.ingrCountTarget[0], INT32_MAX);
       }},
      {"empty pieces between slashes are dropped", "STARS /10//20/30/\nSIZE 4//2",
       [](auto& lm) {
         // "/10//20/30/" splits into five slashes and three values, so neither the leading slash
         // nor the double one shifts a star. A piece holding a blank is not empty: "1/ /3" is a
         // failure case below.
         EXPECT_EQ((std::array{lm.star1, lm.star2, lm.star3}), (std::array{10, 20, 30}));
         EXPECT_EQ(lm.maxCols, 4);
         EXPECT_EQ(lm.maxRows, 2);
       }},
      {"values past those a line uses are ignored, unread", "STARS 100/200/300/400\nSIZE 2/3/x\nLIMIT 1/50/y",
       [](auto& lm) {
         // The fourth star, the "x" and the "y" are not looked at. COLLECT COUNT is stricter: it
         // refuses a third value.
         EXPECT_EQ(lm.star3, 300);
         EXPECT_EQ(lm.levelSquaresFile.size(), 6u);
         EXPECT_EQ(lm.Limit, 50);
       }},
      {"one collect count fills slot 0 only", "COLLECT COUNT 4/7\nCOLLECT COUNT 12",
       [](auto& lm) { EXPECT_EQ(lm.ingrCountTarget, (std::array{12, 7})); }},
      {"collect items go to the colours on a COLLECT level", "MODE 1\nCOLOR LIMIT 6\nCOLLECT ITEMS 3/6",
       [](auto& lm) {
         EXPECT_EQ(lm.collectItems, (std::array{CollectItems::Item3, CollectItems::Item6}));
         EXPECT_EQ(lm.ingrTarget, (std::array{Ingredients::None, Ingredients::None}));
       }},
      {"collect items go to the ingredients on an INGREDIENT level", "MODE 2\nCOLLECT COUNT 1\nCOLLECT ITEMS 2",
       [](auto& lm) {
         // One item fills slot 0 only, and with the goal at INGREDIENT the colour slots stay None.
         EXPECT_EQ(lm.ingrTarget, (std::array{Ingredients::Ingredient2, Ingredients::None}));
         EXPECT_EQ(lm.collectItems, (std::array{CollectItems::None, CollectItems::None}));
       }},
      {"collect items on SCORE and BLOCKS levels are not even parsed",
       "MODE 0\nCOLLECT ITEMS 1/9/x/y\nMODE 3\nCOLLECT ITEMS nonsense",
       [](auto& lm) {
         // "x", "y" and "nonsense" would fail as integers, so the load succeeding shows that the
         // values were skipped.
         EXPECT_EQ(lm.collectItems, (std::array{CollectItems::None, CollectItems::None}));
         EXPECT_EQ(lm.ingrTarget, (std::array{Ingredients::None, Ingredients::None}));
       }},
      {"collect items before MODE follow the goal held then", "COLLECT ITEMS 1/2\nMODE 1",
       [](auto& lm) {
         // When the items line is read the goal is still the SCORE of kPlayable, so 1/2 is
         // dropped. The MODE line after it changes the goal but does not bring the items back.
         EXPECT_EQ(lm.target, Target::COLLECT);
         EXPECT_EQ(lm.collectItems, (std::array{CollectItems::None, CollectItems::None}));
       }},
      {"collect lines with no values change nothing",
       "MODE 1\nCOLLECT COUNT 5/6\nCOLLECT ITEMS 1/2\nCOLLECT COUNT  /\nCOLLECT ITEMS ",
       [](auto& lm) {
         EXPECT_EQ(lm.ingrCountTarget, (std::array{5, 6}));
         EXPECT_EQ(lm.collectItems, (std::array{CollectItems::Item1, CollectItems::Item2}));
       }},
      {"grid rows count on across keyword lines", "SIZE 3/3\n20 20 20\nCOLOR LIMIT 4\n50 50 50\nMODE 1\n16 17",
       [](auto& lm) {
         // The three grid lines fill rows 0, 1 and 2; the COLOR LIMIT and MODE lines between them
         // use up no row.
         EXPECT_EQ(Cell(lm, 1, 0), std::make_pair(2, 0));
         EXPECT_EQ(Cell(lm, 0, 1), std::make_pair(5, 0));
         EXPECT_EQ(Cell(lm, 1, 2), std::make_pair(1, 7));
       }},
      {"a line of blanks is a row of plain cells", "SIZE 2/3\n20 20\n   \n50 50",
       [](auto& lm) {
         // The line of blanks holds no codes but still counts as row 1, so "50 50" lands in row 2.
         // An empty line, by contrast, counts for nothing.
         EXPECT_EQ(Cell(lm, 0, 1), std::make_pair(1, 0));
         EXPECT_EQ(Cell(lm, 0, 2), std::make_pair(5, 0));
       }},
      {"blank runs, leading and trailing blanks, extra characters", "SIZE 3/2\n   31x   41\x01   77777  ",
       [](auto& lm) {
         // A code is read from its first two characters: "31x" gives (3, 1) and "77777" gives (7,
         // 7). The rest is not checked, not even a control character.
         EXPECT_EQ(Cell(lm, 0, 0), std::make_pair(3, 1));
         EXPECT_EQ(Cell(lm, 1, 0), std::make_pair(4, 1));
         EXPECT_EQ(Cell(lm, 2, 0), std::make_pair(7, 7));
       }},
      {"digits 8 and 9 are kept as read", "SIZE 3/2\n89 98",
       [](auto& lm) {
         // The loader does not limit the digits to the cell kinds the game names; the sample level
         // test below holds the shipped levels to 7.
         EXPECT_EQ(Cell(lm, 0, 0), std::make_pair(8, 9));
         EXPECT_EQ(Cell(lm, 1, 0), std::make_pair(9, 8));
       }},
      {"cells no grid line reaches stay plain", "SIZE 3/2\n00",
       [](auto& lm) {
         // SIZE makes every cell plain, (1, 0), and the single code changes only the first.
         EXPECT_EQ(Cell(lm, 0, 0), std::make_pair(0, 0));
         EXPECT_EQ(Cell(lm, 1, 0), std::make_pair(1, 0));
         EXPECT_EQ(Cell(lm, 2, 1), std::make_pair(1, 0));
       }},
      {"extra codes spill into the next row, which the next line overwrites",
       "SIZE 2/3\n20 20 50 50 16\n13",
       [](auto& lm) {
         // On a board 2 wide the five codes fill records 0 to 4, that is rows 0 and 1 and the
         // first cell of row 2. The next line starts at record 2, where it replaces the spilled 50
         // with 13.
         EXPECT_EQ(Cell(lm, 0, 1), std::make_pair(1, 3));  // overwritten by row 1
         EXPECT_EQ(Cell(lm, 1, 1), std::make_pair(5, 0));  // spilled, not overwritten
         EXPECT_EQ(Cell(lm, 0, 2), std::make_pair(1, 6));  // spilled two rows on
       }},
      {"a new SIZE replaces the table but keeps the row count", "SIZE 2/2\n20 20\nSIZE 3/3\n50 50 50",
       [](auto& lm) {
         // The second SIZE builds nine plain cells, so the 20s are lost. One grid line has been
         // read by then, so the 50s go to row 1 and row 0 stays plain.
         EXPECT_EQ(lm.levelSquaresFile.size(), 9u);
         EXPECT_EQ(lm.squaresArray.size(), 9u);
         EXPECT_EQ(Cell(lm, 0, 0), std::make_pair(1, 0));
         EXPECT_EQ(Cell(lm, 0, 1), std::make_pair(5, 0));
       }},
      {"the largest board allowed", "SIZE 100/100\n20",
       [](auto& lm) { EXPECT_EQ(lm.levelSquaresFile.size(), 10000u); }},
      {"an empty file changes nothing", "",
       [](auto& lm) {
         // Both values come from kPlayable.
         EXPECT_EQ(lm.maxCols, 3);
         EXPECT_EQ(lm.colorLimit, 4);
       }},
      {"empty lines are dropped", "\n\n\nSIZE 2/3\n\n\n20\n\n50\n\n",
       [](auto& lm) {
         EXPECT_EQ(Cell(lm, 0, 0), std::make_pair(2, 0));
         EXPECT_EQ(Cell(lm, 0, 1), std::make_pair(5, 0));
       }},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new controller with kPlayable loaded gives each case the same start, whatever the case
    // before it set.
    lm_ = NewController();
    ASSERT_TRUE(Load(kPlayable));
    ASSERT_TRUE(Load(c.text)) << LM().lastLoadError.reason;
    c.check(LM());
  }
}

struct FailureCase {
  std::string text;
  int line;
  // Looked for inside the message, so a case may give only the telling part of it.
  std::string reason;
};

// Keywords differ in how they match. "SIZE9/9" is not taken as a SIZE line and fails as a cell
// code, while "LIMITS 1/60" is a LIMIT line whose first value reads "S 1". In a CRLF file an empty
// line still holds its '\r', which fails as a code one character long, unlike the dropped empty
// lines of an LF file.
TEST_F(LevelLoaderTest, EveryFailureNamesLevelLineAndReason) {
  // Grid faults follow from the record index. On a 2/1 board a second row starts at record 2, past
  // the two there are, so its first code fails. On 2/2, row 1 starts at record 2, so its third
  // code would be record 4 of 0 to 3. The literal "\xff" "0" is split because a hex escape would
  // otherwise take in the 0. The largest SIZE has a product that needs 64 bits.
  const std::vector<FailureCase> cases = {
      {"SIZE9/9", 1, "cell code \"SIZE9/9\" has a character that is not a decimal digit"},
      {"LIMITS 1/60", 1, "\"LIMIT\" value \"S 1\" is not a decimal integer"},
      {"MODE", 1, "\"MODE\" needs a value"},
      {"MODE 1/2", 1, "\"MODE\" value \"1/2\" is not a decimal integer"},
      {"COLOR LIMIT  ", 1, "\"COLOR LIMIT\" needs a value"},
      {"COLLECT SCORE 2147483648", 1, "\"COLLECT SCORE\" value \"2147483648\" is not a decimal integer"},
      {"LIMIT 0/-2147483649", 1, "\"LIMIT\" value \"-2147483649\" is not a decimal integer"},
      {"LIMIT 0/4294967297", 1, "\"LIMIT\" value \"4294967297\" is not a decimal integer"},
      {"COLLECT SCORE 99999999999999999999999", 1, "is not a decimal integer"},
      {"COLOR LIMIT 1.5", 1, "\"COLOR LIMIT\" value \"1.5\" is not a decimal integer"},
      {"COLOR LIMIT - 5", 1, "is not a decimal integer"},
      {"STARS 1/x/3", 1, "\"STARS\" value \"x\" is not a decimal integer"},
      {"STARS 1/ /3", 1, "\"STARS\" value \" \" is not a decimal integer"},
      {"SIZE 9", 1, "\"SIZE\" needs two values"},
      {"SIZE /", 1, "\"SIZE\" needs two values"},
      {"LIMIT 0", 1, "\"LIMIT\" needs two values"},
      {"STARS 1/2", 1, "\"STARS\" needs three values"},
      {"MODE 0\nSTARS 0/0/0", 2, "\"STARS\" 0/0/0 has a third threshold that is not above 0"},
      {"STARS 500/500/1500", 1, "\"STARS\" 500/500/1500 has thresholds that do not rise"},
      {"STARS 500/1500/1000", 1, "\"STARS\" 500/1500/1000 has thresholds that do not rise"},
      {"STARS 2000/1000/3000", 1, "\"STARS\" 2000/1000/3000 has thresholds that do not rise"},
      {"COLLECT COUNT 1/2/3", 1, "\"COLLECT COUNT\" has more than two values"},
      {"MODE 2\nCOLLECT ITEMS 1/2/1", 2, "\"COLLECT ITEMS\" has more than two values"},
      {"MODE 1\nCOLLECT ITEMS 1/red", 2, "\"COLLECT ITEMS\" value \"red\" is not a decimal integer"},
      {"SIZE 2/1\n10 1", 2, "cell code \"1\" has fewer than two characters"},
      {"SIZE 2/1\n10 1a", 2, "cell code \"1a\" has a character that is not a decimal digit"},
      {"SIZE 2/1\n\xff" "0", 2, "cell code \"\\xff0\" has a character that is not a decimal digit"},
      {"SIZE 2/2\r\n\r\n10 10\r\n", 2, "cell code \"\\r\" has fewer than two characters"},
      {"SIZE 2/1\n10 10\n10 10", 3, "cell code 1 of grid row 1 is beyond the last of the 2 cell records"},
      {"SIZE 2/2\n10 10\n10 10 10", 3, "cell code 3 of grid row 1 is beyond the last of the 4 cell records"},
      {"\n\nMODE 1\n\nLIMIT 0\n", 5, "\"LIMIT\" needs two values"},
      {"SIZE -3/4", 1, "\"SIZE\" -3/4 has a negative value"},
      {"SIZE -100/-100", 1, "\"SIZE\" -100/-100 has a negative value"},
      {"SIZE 0/9", 1, "\"SIZE\" 0/9 gives a board without cells"},
      {"SIZE 101/100", 1, "\"SIZE\" 101/100 gives 10100 cells, more than the 10000 a board may have"},
      {"SIZE 2147483647/2147483647", 1, "gives 4611686014132420609 cells"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.text);
    lm_ = NewController();
    // The number appears in the logged line, "Level 7, line ...".
    LM().currentLevel = 7;
    engine::Log::Clear();
    ASSERT_FALSE(Load(c.text));
    EXPECT_EQ(LM().lastLoadError.line, c.line);
    EXPECT_NE(LM().lastLoadError.reason.find(c.reason), std::string::npos) << LM().lastLoadError.reason;
    // One failure logs exactly one line, which is why the log is cleared before the load.
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_EQ(engine::Log::Lines()[0], "Level 7, line " + std::to_string(c.line) + ": " + LM().lastLoadError.reason);
  }
}

// Loads run one after another on a single controller here, so each block of checks leans on what
// the earlier loads left, the failed ones included.
TEST_F(LevelLoaderTest, FailureKeepsEarlierLinesAndChangesNothingElse) {
  ASSERT_FALSE(Load("MODE 2\nSIZE 3/1\nCOLOR LIMIT 6\n20 2x 20\nSTARS 1/2/3"));
  EXPECT_EQ(LM().lastLoadError.line, 4);
  EXPECT_EQ(LM().target, Target::INGREDIENT);
  EXPECT_EQ(LM().colorLimit, 6);
  EXPECT_EQ(LM().maxCols, 3);
  // The first code of the failing row, 20, is good and would have given (2, 0). The cell is still
  // plain, so a row is checked whole before any of it is written.
  EXPECT_EQ(Cell(LM(), 0, 0), std::make_pair(1, 0)) << "the failing row wrote a cell";
  EXPECT_EQ(LM().star1, 0) << "a line after the failure was read";

  ASSERT_FALSE(Load("SIZE 4/4\nLIMIT 1/x\nSIZE 0/0"));
  EXPECT_EQ(LM().maxCols, 4);
  // No LIMIT line has succeeded on this controller, so 30 and MOVES are its starting values. The
  // good first value, 1, must not be stored when the second one fails.
  EXPECT_EQ(LM().Limit, 30) << "a failing line set part of its values";
  EXPECT_EQ(LM().limitType, LIMIT::MOVES);
  ASSERT_FALSE(Load("SIZE 20000/20000"));
  // The 4 x 4 table from the load before is still there, because the refused SIZE did not touch
  // it.
  EXPECT_EQ(LM().levelSquaresFile.size(), 16u);
  // This short text loads only because of what the failed loads left: six colours and the 4 x 4
  // board. MODE 0 is needed as well, since the goal was still INGREDIENT with no ingredient to
  // bring down.
  ASSERT_TRUE(Load("MODE 0\nSTARS 10/20/30"));
  ASSERT_FALSE(Load("STARS 300/200/100"));
  EXPECT_EQ((std::array{LM().star1, LM().star2, LM().star3}), (std::array{10, 20, 30})) << "refused stars were kept";
  EXPECT_EQ(LM().maxCols * LM().maxRows, 16);
}

// The level as a load leaves it must be playable: checked once the whole file
// is read, so a value may come from any line, from a later line that corrects
// it, or from the level before. Each case is read after kPlayable, as the next
// level of a run (goal slots cleared), or with `fresh` as the first of a run.
struct PlayableCase {
  const char* name;
  std::string text;
  int line;            // 0: no line of the file set the value at fault
  std::string reason;  // empty: the file loads
  bool fresh = false;
};

// An ingredient level on a 3 x 3 board (its SIZE on line 2) with one ingredient to bring down.
std::string Ingredients(const std::string& grid) {
  // The function shares its name with the type behind `Ingredients::None`. That still compiles,
  // because the lookup of a name before `::` ignores functions. The grid comes without a final
  // line break, as one is added here.
  return "MODE 2\nSIZE 3/3\n" + grid + "\nCOLLECT COUNT 1\nCOLLECT ITEMS 1";
}

TEST_F(LevelLoaderTest, ALevelThatCannotBePlayedFailsAtTheEndOfTheLoad) {
  // Start of the note that follows the reason when the value at fault came from no line of the
  // file.
  const std::string carried = " (the file has no ";
  // A move needs a line of three and a piece to swap into it. 3/1 has the line but nothing beside
  // it; 4/1 has a fourth piece and passes. In "13 13 13" over "00 10 00" the wired pieces cannot
  // swap, so the plain cell below is of no use. With "13 10 13" on top, the middle piece can
  // change places with the one below it, and the level loads.
  const std::vector<PlayableCase> cases = {
      // Colours: fewer than three never settle, more than six have no pictures.
      {"two colours", "COLOR LIMIT 2", 1, "colour count 2 is outside 3\u20266"},
      {"one colour", "MODE 0\nCOLOR LIMIT 1", 2, "colour count 1 is outside 3\u20266"},
      {"no colours", "COLOR LIMIT 0", 1, "colour count 0 is outside"},
      {"a negative count", "COLOR LIMIT -3", 1, "colour count -3 is outside"},
      {"seven colours", "COLOR LIMIT 7", 1, "colour count 7 is outside 3\u20266"},
      {"the last line counts", "COLOR LIMIT 5\nCOLOR LIMIT 2", 2, "colour count 2"},
      {"an empty file opening a run", "", 0, "colour count 0 is outside 3\u20266" + carried + "\"COLOR LIMIT\" line",
       true},
      {"no COLOR LIMIT line opening a run", "MODE 0\nSIZE 3/3\nLIMIT 0/20\nSTARS 1/2/3", 0,
       "colour count 0 is outside 3\u20266" + carried + "\"COLOR LIMIT\" line", true},
      {"three colours", "COLOR LIMIT 3", 0, ""},
      {"six colours", "COLOR LIMIT 6", 0, ""},
      {"a colour line after the grid", "SIZE 3/2\n10 10 10\n10 10 10\nCOLOR LIMIT 5", 0, ""},
      {"a bad count put right by a later line", "COLOR LIMIT 9\nCOLOR LIMIT 5", 0, ""},
      // Stars and the limit.
      {"no STARS line opening a run", "MODE 0\nSIZE 3/3\nLIMIT 0/20\nCOLOR LIMIT 4", 0,
       "star scores 0/0/0 do not rise to a third above 0" + carried + "\"STARS\" line", true},
      {"a limit kind that is neither", "LIMIT 5/30", 1, "limit kind 5 is neither moves (0) nor time (1)"},
      {"a negative limit kind", "LIMIT -1/30", 1, "limit kind -1 is neither"},
      {"no moves", "LIMIT 0/0", 1, "limit 0 is below 1"},
      {"negative seconds", "LIMIT 1/-5", 1, "limit -5 is below 1"},
      {"one second", "LIMIT 1/1", 0, ""},
      {"a goal that is none of the four", "MODE 7", 1, "goal 7 is none of"},
      // Boards with no room for a move.
      {"one cell", "SIZE 1/1", 1, "the board has no room for a move"},
      {"three in a row and nothing beside", "SIZE 3/1", 1, "no room for a move"},
      {"four cells without a line", "SIZE 2/2", 1, "no room for a move"},
      {"all holes", "SIZE 3/2\n00 00 00\n00 00 00", 1, "no room for a move"},
      {"blocks that hold no piece", "SIZE 3/3\n14 14 14\n16 16 16\n17 17 17", 1, "no room for a move"},
      {"wired pieces cannot swap", "SIZE 3/2\n13 13 13\n00 10 00", 1, "no room for a move"},
      {"no table opening a run", "COLOR LIMIT 4\nSTARS 1/2/3", 0, carried + "\"SIZE\" line",
       true},
      {"four in a row", "SIZE 4/1", 0, ""},
      {"a line of wired pieces and one to swap in", "SIZE 3/2\n13 10 13\n00 10 00", 0, ""},
      // Collect goals.
      {"a count without a colour", "MODE 1\nCOLLECT COUNT 5", 2, "goal slot 1 asks for 5 pieces but names no colour"},
      {"the second slot without a colour", "MODE 1\nCOLLECT COUNT 5/5\nCOLLECT ITEMS 1", 3,
       "goal slot 2 asks for 5 pieces but names no colour"},
      {"a colour past the level's", "MODE 1\nCOLLECT COUNT 5\nCOLLECT ITEMS 5", 3,
       "goal slot 1 colour 5 is outside the level's 4 colours (1\u20264)"},
      {"a negative colour", "MODE 1\nCOLLECT COUNT 0/5\nCOLLECT ITEMS 1/-1", 3, "goal slot 2 colour -1 is outside"},
      {"a colour on a slot with no count", "MODE 1\nCOLLECT COUNT 5\nCOLLECT ITEMS 4/9", 0, ""},
      // Ingredient goals.
      {"nothing to bring down", "MODE 2", 0, "an ingredient level with no ingredient to bring down"},
      {"a count without an ingredient", "MODE 2\nCOLLECT COUNT 0/3\nCOLLECT ITEMS 1", 3,
       "goal slot 2 asks for 3 ingredients but its kind 0 is not an ingredient (1 or 2)"},
      {"a kind that is no ingredient", "MODE 2\nCOLLECT COUNT 3\nCOLLECT ITEMS 3", 3, "its kind 3 is not"},
      {"no row above the bottom", "MODE 2\nSIZE 4/1\nCOLLECT COUNT 1\nCOLLECT ITEMS 1", 2,
       "no ingredient can appear"},
      // Ingredients leave from each column's lowest cell, holes below it aside.
      {"an undestroyable bottom row", Ingredients("10 10 10\n10 10 10\n16 16 16"), 2,
       "no ingredient can leave the board"},
      {"undestroyable blocks over holes", Ingredients("10 10 10\n10 10 16\n16 16 00"), 2,
       "no ingredient can leave the board"},
      {"one column open", Ingredients("10 10 10\n10 10 10\n16 10 16"), 0, ""},
      {"an exit above a hole", Ingredients("10 10 10\n10 10 10\n16 00 16"), 0, ""},
      {"solid blocks at the bottom break", Ingredients("10 10 10\n10 10 10\n14 14 14"), 0, ""},
      {"kinds in the other order", "MODE 2\nCOLLECT COUNT 1/1\nCOLLECT ITEMS 2/1", 0, ""},
      {"the second kind alone in slot 1", "MODE 2\nCOLLECT COUNT 1\nCOLLECT ITEMS 2/0", 0, ""},
      {"the first kind alone in slot 2", "MODE 2\nCOLLECT COUNT 0/1\nCOLLECT ITEMS 0/1", 0, ""},
  };
  // The exit cases come down to the lowest cell of each column that is not a hole. In "10 10 10",
  // "10 10 16", "16 16 00" that cell is a 16 in all three columns, so no ingredient can leave. In
  // "16 00 16" the middle column skips its hole and ends in the 10 above, which is enough.
  for (const PlayableCase& c : cases) {
    SCOPED_TRACE(c.name);
    lm_ = NewController();
    LM().currentLevel = 7;
    // A `fresh` case skips kPlayable, so the controller's starting values, such as 0 colours and
    // stars 0/0/0, are what the check sees.
    if (!c.fresh) {
      ASSERT_TRUE(Load(kPlayable));
    }
    LM().ResetGoalSlots();
    // Cleared after kPlayable is loaded, so that only the load under test can have logged.
    engine::Log::Clear();
    const bool loaded = Load(c.text);
    if (c.reason.empty()) {
      EXPECT_TRUE(loaded) << LM().lastLoadError.reason;
      continue;
    }
    if (loaded) {
      // A level that loads wrongly is noted and the loop goes on, because an ASSERT would end the
      // test and hide the remaining cases.
      ADD_FAILURE() << "the level loaded";
      continue;
    }
    EXPECT_EQ(LM().lastLoadError.line, c.line) << LM().lastLoadError.reason;
    EXPECT_NE(LM().lastLoadError.reason.find(c.reason), std::string::npos) << LM().lastLoadError.reason;
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    const std::string where = c.line > 0 ? "Level 7, line " + std::to_string(c.line) : "Level 7";
    EXPECT_EQ(engine::Log::Lines()[0], where + ": " + LM().lastLoadError.reason);
  }
}

TEST_F(LevelLoaderTest, ValuesCarryOverFromThePreviousFile) {
  ASSERT_TRUE(Load(kExample));
  // Clears the counts and items of kExample, as between two levels; the other values stay.
  LM().ResetGoalSlots();
  EXPECT_EQ(LM().ingrCountTarget, (std::array{0, 0}));
  EXPECT_EQ(LM().collectItems, (std::array{CollectItems::None, CollectItems::None}));
  // No SIZE, COLOR LIMIT or STARS: the grid goes into the previous 6-wide
  // table from its row 0, and the rest plays with the previous values.
  ASSERT_TRUE(Load("MODE 3\nLIMIT 1/90\n20 20 20 20 20 20 50\n"));
  EXPECT_EQ(LM().target, Target::BLOCKS);
  // The colours, the stars and the width were not in this file; they are those of kExample.
  EXPECT_EQ(LM().colorLimit, 5);
  EXPECT_EQ(LM().star3, 4500);
  EXPECT_EQ(LM().maxCols, 6);
  // This corner was a hole in kExample, so the new grid did start at row 0 of the old table.
  EXPECT_EQ(Cell(LM(), 5, 0), std::make_pair(2, 0));
  EXPECT_EQ(Cell(LM(), 0, 1), std::make_pair(5, 0)) << "the seventh code spills into row 1";
  EXPECT_EQ(Cell(LM(), 2, 1), std::make_pair(1, 3)) << "the old row 1 is still there";
  EXPECT_EQ(LM().collectItems, (std::array{CollectItems::None, CollectItems::None}));

  // With the goal the previous file left, COLLECT ITEMS before MODE fills the ingredients.
  ASSERT_TRUE(Load("MODE 2\nCOLLECT COUNT 1/1\nCOLLECT ITEMS 1/2\n"));
  LM().ResetGoalSlots();
  // The items line is read while the goal is still INGREDIENT, so 2/1 goes to the ingredient
  // slots. MODE 1 then turns the level into a COLLECT one with empty colour slots, which loads
  // because the counts were cleared.
  ASSERT_TRUE(Load("COLLECT ITEMS 2/1\nMODE 1\n"));
  EXPECT_EQ(LM().ingrTarget, (std::array{Ingredients::Ingredient2, Ingredients::Ingredient1}));
  EXPECT_EQ(LM().collectItems, (std::array{CollectItems::None, CollectItems::None}));
}

TEST_F(LevelLoaderTest, GridLineWithoutAnyTableFails) {
  // Makes sure there is no table to write into, as the text has no SIZE line.
  LM().levelSquaresFile.clear();
  ASSERT_FALSE(Load("MODE 0\n   \n10 10\n"));
  EXPECT_EQ(LM().lastLoadError.line, 3);
  EXPECT_NE(LM().lastLoadError.reason.find("no cell table"), std::string::npos) << LM().lastLoadError.reason;
}

TEST_F(LevelLoaderTest, CrLfFileByteOrderMarkAndSecondLoadGiveTheSameValues) {
  ASSERT_TRUE(Load(kExample));
  const Loaded lf = Snapshot(LM());
  // The same file on the same controller: the result must replace the first one and not add to it.
  ASSERT_TRUE(Load(kExample));
  EXPECT_EQ(Snapshot(LM()), lf);

  // A new controller, because on the old one the values of the LF load would hide anything the
  // CRLF load failed to set.
  lm_ = NewController();
  ASSERT_TRUE(Load(WithCrLf(kExample))) << LM().lastLoadError.reason;
  EXPECT_EQ(Snapshot(LM()), lf);

  // Some editors start a file with a UTF-8 byte-order mark; the first line reads as it shows.
  for (const std::string& text : {std::string(kExample), WithCrLf(kExample)}) {
    lm_ = NewController();
    ASSERT_TRUE(Load("\xEF\xBB\xBF" + text)) << LM().lastLoadError.reason;
    EXPECT_EQ(Snapshot(LM()), lf);
  }
}

// A stored level of 0 and no stored level at all both mean level 1.
TEST_F(LevelLoaderTest, LoadLevelReadsTheOpenLevel) {
  E().resources.PutText("Levels/1", std::string(kPlayable) + "COLOR LIMIT 4");
  // The added line comes after the COLOR LIMIT of kPlayable and so wins; 6 instead of 4 tells
  // which of the two files was read.
  E().resources.PutText("Levels/3", std::string(kPlayable) + "COLOR LIMIT 6");
  struct Case {
    std::optional<int> openLevel;
    int level, colorLimit;
  };
  // The case without a stored level has to come first. The cases share one settings store, so a
  // number set by an earlier case would still be there.
  for (const Case& c : {Case{std::nullopt, 1, 4}, Case{0, 1, 4}, Case{3, 3, 6}}) {
    SCOPED_TRACE(c.openLevel.value_or(-1));
    lm_ = NewController();
    // A value no case expects, so LoadLevel must have set the number itself.
    LM().currentLevel = 99;
    if (c.openLevel) E().settings().SetInt("OpenLevel", *c.openLevel);
    ASSERT_TRUE(LM().LoadLevel());
    EXPECT_EQ(LM().currentLevel, c.level);
    EXPECT_EQ(LM().colorLimit, c.colorLimit);
  }

  E().settings().SetInt("OpenLevel", 42);
  engine::Log::Clear();
  EXPECT_FALSE(LM().LoadLevel());
  EXPECT_EQ(LM().currentLevel, 42);
  EXPECT_EQ(LM().lastLoadError.line, 0);
  ASSERT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_EQ(engine::Log::Lines()[0], "Level 42: no level file \"Levels/42\"");
}

TEST_F(LevelLoaderTest, LoadDataFromLocalNamesTheLevelItReads) {
  E().resources.PutText("Levels/12", "MODE 1\nLIMIT 4");
  // Differs from the level asked for, so the logged "Level 12" can only come from the argument.
  LM().currentLevel = 3;
  engine::Log::Clear();
  EXPECT_FALSE(LM().LoadDataFromLocal(12));
  EXPECT_EQ(LM().target, Target::COLLECT);
  ASSERT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_EQ(engine::Log::Lines()[0], "Level 12, line 2: \"LIMIT\" needs two values");
}

TEST_F(LevelLoaderTest, ResetGoalSlotsClearsOnlyTheGoalSlots) {
  ASSERT_TRUE(Load(kPlayable));
  // Fills both pairs of slots in one file: under MODE 2 the items go to the ingredients, under
  // MODE 1 to the colours. COLOR LIMIT 6 is needed because kPlayable has four colours and the
  // goals ask for colours 5 and 6.
  ASSERT_TRUE(Load("MODE 2\nCOLLECT COUNT 3/4\nCOLLECT ITEMS 1/2\nMODE 1\nCOLOR LIMIT 6\nCOLLECT ITEMS 5/6\n"
                   "COLLECT SCORE 900"));
  // Set by hand, so that the reset has something to clear.
  LM().TargetBlocks = 12;
  LM().ResetGoalSlots();
  EXPECT_EQ(LM().ingrCountTarget, (std::array{0, 0}));
  EXPECT_EQ(LM().collectItems, (std::array{CollectItems::None, CollectItems::None}));
  EXPECT_EQ(LM().ingrTarget, (std::array{Ingredients::None, Ingredients::None}));
  EXPECT_EQ(LM().TargetBlocks, 0);
  // The target score and the goal are not slots and must come through the reset.
  EXPECT_EQ(LM().targetScore, 900);
  EXPECT_EQ(LM().target, Target::COLLECT);
}

TEST_F(LevelLoaderTest, CountBlockLayersCountsOneOrTwoPerBlockCell) {
  ASSERT_TRUE(Load(kPlayable));
  // Only the first digit counts: 27 is one layer like 20, and 57 is two like 50. Kinds 3, 0 and 1
  // have none, so the sum is 7. The last row has no grid line and stays plain.
  ASSERT_TRUE(Load("SIZE 4/3\n20 50 27 57\n30 00 10 25"));
  EXPECT_EQ(LM().CountBlockLayers(), 1 + 2 + 1 + 2 + 0 + 0 + 0 + 1);
}

// Each sample level is loaded as a game would prepare it, after a file that
// set every value to something odd: a level must set all it needs.
TEST_F(LevelLoaderTest, SampleLevelsLoadWithTheirGoals) {
  struct Case {
    int level;
    Target target;
    LIMIT limit;
  };
  const Case cases[] = {{1, Target::SCORE, LIMIT::MOVES},
                        {2, Target::COLLECT, LIMIT::MOVES},
                        {3, Target::INGREDIENT, LIMIT::MOVES},
                        {4, Target::BLOCKS, LIMIT::MOVES},
                        {5, Target::COLLECT, LIMIT::TIME}};
  // The two MODE lines let one file fill the ingredient slots and the colour slots alike. Its 3 x
  // 2 board, time limit of 3 and cells of 99 differ from what the checks below demand of a sample,
  // so a level that fails to set its own size, limit or grid would show.
  const std::string odd =
      "MODE 2\nSIZE 3/2\nLIMIT 1/3\nCOLOR LIMIT 3\nSTARS 7/8/9\nCOLLECT COUNT 9/9\nCOLLECT ITEMS 2/2\n"
      "MODE 1\nCOLLECT ITEMS 3/3\n99 99 99\n99 99 99";
  // Gathers the cell kinds over the whole loop; the check after it asks that the samples together,
  // not each one, show every kind.
  std::vector<SquareTypes> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    lm_ = NewController();
    LM().ResetGoalSlots();
    ASSERT_TRUE(LM().LoadDataFromLocal(c.level)) << LM().lastLoadError.reason;
    // The values the level gives on a new controller, to compare with the load after the odd file.
    const Loaded fresh = Snapshot(LM());
    const LevelManager& lm = LM();
    EXPECT_EQ(lm.target, c.target);
    EXPECT_EQ(lm.limitType, c.limit);
    EXPECT_GE(lm.maxCols, 7);
    EXPECT_LE(lm.maxCols, 9);
    EXPECT_EQ(lm.levelSquaresFile.size(), static_cast<size_t>(lm.maxCols * lm.maxRows));
    if (c.limit == LIMIT::MOVES) {
      EXPECT_GE(lm.Limit, 20);
      EXPECT_LE(lm.Limit, 50);
    } else {
      EXPECT_GE(lm.Limit, 30);
    }
    // Stricter than the loader, which accepts three colours as well.
    EXPECT_GE(lm.colorLimit, 4);
    EXPECT_LE(lm.colorLimit, 6);
    EXPECT_GT(lm.star1, 0);
    EXPECT_LT(lm.star1, lm.star2);
    EXPECT_LT(lm.star2, lm.star3);
    switch (c.target) {
      case Target::SCORE: EXPECT_GE(lm.targetScore, lm.star1); break;
      case Target::COLLECT:
        // Both slots must be in use in a sample, although the loader accepts a level that fills
        // only one.
        for (int j = 0; j < 2; ++j) {
          EXPECT_GT(lm.ingrCountTarget[j], 0);
          EXPECT_GE(static_cast<int>(lm.collectItems[j]), 1);
          // Colours are numbered from 1, so the highest one allowed equals the colour count.
          EXPECT_LE(static_cast<int>(lm.collectItems[j]), lm.colorLimit);
        }
        break;
      case Target::INGREDIENT:
        for (int j = 0; j < 2; ++j) {
          EXPECT_GT(lm.ingrCountTarget[j], 0);
          EXPECT_NE(lm.ingrTarget[j], Ingredients::None);
        }
        break;
      case Target::BLOCKS: EXPECT_GT(lm.CountBlockLayers(), 0); break;
    }
    for (const SquareBlocks& r : lm.levelSquaresFile) {
      // The loader would keep an 8 or a 9 as read, so the samples are checked for them here.
      EXPECT_LE(static_cast<int>(r.block), 7);
      // A cell is noted by its block, or by its obstacle when the block is EMPTY; a plain cell
      // adds nothing. An absent obstacle is left out, so NONE in the list can only come from a
      // real hole.
      if (r.block != SquareTypes::EMPTY) seen.push_back(r.block);
      if (r.block == SquareTypes::EMPTY && r.obstacle != SquareTypes::NONE) seen.push_back(r.obstacle);
    }

    lm_ = NewController();
    ASSERT_TRUE(Load(odd));
    // The goal slots are cleared between levels, so a difference in the snapshot points to some
    // other value the sample does not set.
    LM().ResetGoalSlots();
    ASSERT_TRUE(LM().LoadDataFromLocal(c.level));
    EXPECT_EQ(Snapshot(LM()), fresh) << "the level leans on a value the previous level left";
  }
  for (SquareTypes kind : {SquareTypes::NONE, SquareTypes::BLOCK, SquareTypes::DOUBLEBLOCK, SquareTypes::WIREBLOCK,
                           SquareTypes::SOLIDBLOCK, SquareTypes::UNDESTROYABLE, SquareTypes::THRIVING})
    EXPECT_NE(std::find(seen.begin(), seen.end(), kind), seen.end()) << "no level has cell kind " << int(kind);
}

// Damaged copies of the sample levels: the loader never crashes, never
// leaves the board size and its tables out of step, and a failure points at
// a line of the file, or at none when no line set the value at fault.
TEST_F(LevelLoaderTest, DamagedFilesNeverCrash) {
  std::vector<std::string> samples;
  for (int n = 1; n <= 5; ++n) samples.push_back(ReadSampleLevel(n));
  samples.push_back(kExample);
  // Mostly digits, separators and letters found in the keywords, so that many edits give a line
  // that is nearly right instead of plain noise. The last byte lies outside ASCII.
  const std::string alphabet = "0123456789/ \n\r\t-+MODESIZLTCRAOUNK\xff";
  // The seed is fixed and the standard defines the output of mt19937, so the damage is the same on
  // every run and a failure can be repeated.
  std::mt19937 rng(20240611);
  // Gives an index from 0 to n - 1, and 0 for n = 0, where a bare remainder would divide by zero.
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % std::max<size_t>(n, 1)); };
  int failures = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = samples[pick(samples.size())];
    const int edits = 1 + static_cast<int>(pick(6));
    for (int e = 0; e < edits; ++e) {
      // The position may be one past the end, which suits an insertion; the edits that overwrite
      // or erase check it first. The text can also have become empty by an earlier edit.
      const size_t at = pick(text.size() + 1);
      switch (pick(5)) {
        case 0:
          if (at < text.size()) text[at] = alphabet[pick(alphabet.size())];
          break;
        case 1: text.insert(at, 1, alphabet[pick(alphabet.size())]); break;
        case 2:
          // Removes up to eight characters; erase stops at the end of the text by itself.
          if (at < text.size()) text.erase(at, 1 + pick(8));
          break;
        // The product can reach about 1.8e13 and seldom fits in 32 bits, so this mostly inserts
        // numbers too large for a value. The cast keeps the multiplication itself in 64 bits.
        case 3: text.insert(at, std::to_string(static_cast<int64_t>(rng()) * 4099)); break;
        case 4:
          // Any byte can come up here, including zero and a line break.
          if (at < text.size()) text[at] = static_cast<char>(rng());
          break;
      }
    }
    if (round % 7 == 0) lm_ = NewController();  // otherwise values carry over, as in play
    engine::Log::Clear();
    const bool ok = Load(text);
    const LevelManager& lm = LM();
    if (!lm.levelSquaresFile.empty()) {  // a fresh controller has no table until a SIZE line
      // Multiplied in 64 bits, so that a wrong size could not overflow in the test itself. It must
      // hold after a refused file too, because the next round may load on top of what that file
      // left.
      ASSERT_EQ(static_cast<int64_t>(lm.maxCols) * lm.maxRows, static_cast<int64_t>(lm.levelSquaresFile.size()))
          << text;
      ASSERT_EQ(lm.squaresArray.size(), lm.levelSquaresFile.size());
    }
    if (!ok) {
      ++failures;
      // One more than the line breaks, as the last line need not end in one.
      const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
      ASSERT_GE(lm.lastLoadError.line, 0) << text;
      ASSERT_LE(lm.lastLoadError.line, lines) << text;
      ASSERT_FALSE(lm.lastLoadError.reason.empty());
      // However many faults the edits made, the load stops with a single logged error.
      ASSERT_EQ(engine::Log::Lines().size(), 1u);
    }
  }
  // The damage must reach the failure paths often, and leave some files whole.
  EXPECT_GT(failures, 300);
  // Together with the bound above, this keeps at least 101 of the 3000 rounds loading with
  // success, so the size checks also run on good loads.
  EXPECT_LT(failures, 2900);
}

}  // namespace
