// The checks the soak runs on a settled board, each shown on a small board
// broken in one way, and the hash two plays are compared by.
#include <string>
#include <vector>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/field_checks.h"
#include "pieces/item.h"
#include "support/board_fixture.h"
#include "support/test_support.h"

namespace {

// Matches by substring and accepts the list if one fault fits, so a board broken in one way may
// report further faults without failing its case.
bool AnyFaultSays(const std::vector<std::string>& faults, const std::string& words) {
  for (const std::string& f : faults)
    if (f.find(words) != std::string::npos) return true;
  return false;
}

std::string Joined(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += f + "; ";
  return all;
}

}  // namespace

class FieldChecksTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The manager is put together by hand on a bare engine, so both statics are pointed at it
    // here, before a board is built.
    lm_ = E().CreateObject("LevelManager")->AddComponent<LevelManager>();
    LevelManager::THIS = LevelManager::Instance = lm_;
  }
  HandBoard Build(const std::vector<std::string>& cells, const std::vector<std::string>& colours) {
    HandBoard b = BuildHandBoard(*lm_, cells);
    PaintPieces(b, colours);
    return b;
  }
  LevelManager* lm_ = nullptr;
};

TEST_F(FieldChecksTest, EachBrokenRuleIsNamed) {
  struct Case {
    const char* name;
    std::vector<std::string> cells, colours;
    // A plain function pointer, so the lambdas cannot capture and reach the board only through the
    // argument. It runs after painting; nullptr leaves the board as drawn.
    void (*breakIt)(HandBoard&);
    const char* says;  // nullptr: the board holds
  };
  // Faults name cells as (column,row), both from 0: in the hanging case (1,0) is the '1' in the
  // top row and (1,1) the '_' below it. The colours avoid accidental lines, so "021", "120", "021"
  // lines up only in column 1, as 2, 2, 2.
  const Case cases[] = {
      {"settled board with a hole and a solid block", {"o..", ".S.", "..."}, {"o01", "1S2", "012"}, nullptr,
       nullptr},
      {"three in a row", {"...", "...", "..."}, {"000", "121", "212"}, nullptr, "line of three is left in row 0"},
      {"three in a column", {"...", "...", "..."}, {"021", "120", "021"}, nullptr,
       "line of three is left in column 1"},
      {"a piece over an empty cell", {"...", "._.", "..."}, {"012", "1_0", "201"}, nullptr,
       "(1,0) hangs over the empty cell (1,1)"},
      {"a piece over a solid block is not hanging", {"...", ".S.", "..."}, {"012", "1S0", "201"}, nullptr,
       nullptr},
      {"a piece in a hole",
       {"o..", "...", "..."},
       {"o01", "120", "201"},
       [](HandBoard& b) {
         // Cell (1,0) keeps its link too, so this piece is then held by two cells as well as
         // standing in the hole.
         Item* moved = b.PieceAt(1, 0);
         b.At(0, 0)->item = moved;
       },
       "a piece stands in the hole (0,0)"},
      {"a cell linked to another cell's piece",
       {"...", "...", "..."},
       {"012", "120", "201"},
       [](HandBoard& b) { b.At(2, 2)->item = b.PieceAt(1, 1); },
       "one piece is in cells (1,1) and (2,2)"},
      {"a piece that no cell holds",
       {"...", "...", "..."},
       {"012", "120", "201"},
       [](HandBoard& b) { b.At(2, 2)->item.reset(); },
       "a piece is in no cell (it names cell (2,2))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandBoard b = Build(c.cells, c.colours);
    if (c.breakIt) c.breakIt(b);
    const std::vector<std::string> faults = SettledFieldFaults(*lm_);
    if (!c.says)
      EXPECT_TRUE(faults.empty()) << Joined(faults);
    else
      EXPECT_TRUE(AnyFaultSays(faults, c.says)) << Joined(faults);
    // Pieces are destroyed from the live list, not through the cells: a broken board can have a
    // piece that no cell holds, or one that two cells share.
    for (Square* s : b.cells) s->item.reset();
    for (Item* piece : lm_->LivePieces()) E().Destroy(piece->gameObject());
    for (Square* s : b.cells) E().Destroy(s->gameObject());
    RunFrames(1);
  }
}

TEST_F(FieldChecksTest, TheHashFollowsColoursKindsAndTheExtraFigures) {
  HandBoard b = Build({"...", "...", "o.."}, {"012", "120", "o01"});
  const uint64_t first = FieldHash(*lm_, {100, 3});
  EXPECT_EQ(FieldHash(*lm_, {100, 3}), first);
  EXPECT_NE(FieldHash(*lm_, {100, 4}), first);
  b.PieceAt(1, 1)->COLOR = 4;
  // The kind change below is compared with this hash, not with the first one, which the new colour
  // alone already makes different.
  const uint64_t recoloured = FieldHash(*lm_, {100, 3});
  EXPECT_NE(recoloured, first);
  b.PieceAt(1, 1)->currentType = ItemsTypes::PACKAGE;
  EXPECT_NE(FieldHash(*lm_, {100, 3}), recoloured);
}
