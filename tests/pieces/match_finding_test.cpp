// The run finder and the group finder on hand-painted boards: which lines
// they report, how crossing lines merge, and which piece carries the special
// piece a group leaves.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/combine_manager.h"
#include "pieces/item.h"
#include "support/board_fixture.h"
#include "support/test_support.h"

namespace {

using Cell = std::pair<int, int>;  // (col, row)
using Grid = std::vector<std::string>;

// The special piece a group leaves, with both stripe directions as one: a
// cascade picks the direction at random.
enum class Special { None, Striped, Package, Bomb };

Special FamilyOf(ItemsTypes t) {
  switch (t) {
    case ItemsTypes::VERTICAL_STRIPPED:
    case ItemsTypes::HORIZONTAL_STRIPPED: return Special::Striped;
    case ItemsTypes::PACKAGE: return Special::Package;
    case ItemsTypes::BOMB: return Special::Bomb;
    default: return Special::None;
  }
}

Cell CellOf(const Item* piece) { return {piece->square->col, piece->square->row}; }

std::set<Cell> CellsOf(const std::vector<Item*>& pieces) {
  std::set<Cell> out;
  for (const Item* p : pieces) out.insert(CellOf(p));
  return out;
}

std::vector<size_t> SortedSizes(const std::vector<std::vector<Item*>>& lists) {
  std::vector<size_t> out;
  for (const auto& l : lists) out.push_back(l.size());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

class MatchFindingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    lm_ = E().CreateObject("LevelManager")->AddComponent<LevelManager>();
    LevelManager::THIS = LevelManager::Instance = lm_;
    lm_->combineManager = std::make_unique<CombineManager>(*lm_);
  }

  // One character a cell: '0'…'5' a piece of that colour; 'a'…'f' a refill
  // piece just dropped in (justCreatedItem) of colour 0…5; 'B' a colour bomb;
  // 'I' an ingredient of kind 1; '.' a cell without a piece; 'o' a hole.
  HandBoard Paint(const Grid& rows) {
    Grid cells = rows;
    for (std::string& r : cells)
      for (char& ch : r) ch = ch == 'o' ? 'o' : ch == '.' ? '_' : '.';
    board_ = BuildHandBoard(*lm_, cells);
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c) {
        Item* p = board_.PieceAt(static_cast<int>(c), static_cast<int>(r));
        if (!p) continue;
        const char ch = rows[r][c];
        if (ch >= '0' && ch <= '5') {
          p->COLOR = ch - '0';
        } else if (ch >= 'a' && ch <= 'f') {
          p->COLOR = ch - 'a';
          p->justCreatedItem = true;
        } else if (ch == 'B') {
          p->COLOR = kBombColor;
          p->currentType = p->debugType = ItemsTypes::BOMB;
        } else if (ch == 'I') {
          p->COLOR = kIngredientColorBase + 1;
          p->currentType = p->debugType = ItemsTypes::INGREDIENT;
        }
      }
    }
    return board_;
  }

  Item* At(int col, int row) const { return board_.PieceAt(col, row); }
  std::vector<std::vector<Item*>> Groups() { return lm_->combineManager->GetCombine(); }
  const std::vector<Combine*>& Combines() const { return lm_->combineManager->combines; }

  /// The pieces that were given a special piece to carry.
  std::vector<Item*> Carriers() const {
    std::vector<Item*> out;
    for (Square* s : board_.cells)
      if (Item* p = s->item.get(); p && p->nextType != ItemsTypes::NONE) out.push_back(p);
    return out;
  }
  void ForgetCarriers() {
    for (Square* s : board_.cells)
      if (Item* p = s->item.get()) p->nextType = ItemsTypes::NONE;
  }
  /// What the swap leaves behind: the two pieces, and the moved piece's axis
  /// (its old cell's position minus its new cell's).
  void Swapped(Cell from, Cell to) {
    Item* dragged = At(to.first, to.second);
    lm_->lastDraggedItem = dragged;
    lm_->lastSwitchedItem = At(from.first, from.second);
    const engine::Vector3 v = board_.At(from.first, from.second)->transform().position() -
                              board_.At(to.first, to.second)->transform().position();
    dragged->moveDirection = {v.x, v.y};
  }

  LevelManager* lm_ = nullptr;
  HandBoard board_;
};

// Both finders over the line shapes: the runs GetMatches reports, and the
// groups GetCombine makes with the special piece each leaves (no swap: a cascade).
TEST_F(MatchFindingTest, LinesAndShapes) {
  struct Group { size_t size; Special special; };
  struct Case {
    const char* name;
    Grid board;
    std::vector<size_t> runs;  // sizes, sorted
    std::vector<Group> groups;  // in the finder's order
  };
  const Case cases[] = {
      {"line of 3 across", {"....", ".111", "...."}, {3}, {{3, Special::None}}},
      {"line of 3 down", {".1.", ".1.", ".1."}, {3}, {{3, Special::None}}},
      {"line of 3 among other colours", {"0120", "0120", "0211"}, {3}, {{3, Special::None}}},
      {"line of 4 across", {"1111"}, {4}, {{4, Special::Striped}}},
      {"line of 4 down", {"1", "1", "1", "1"}, {4}, {{4, Special::Striped}}},
      {"line of 5", {"11111"}, {5}, {{5, Special::Bomb}}},
      {"line of 6 down", {"1", "1", "1", "1", "1", "1"}, {6}, {{6, Special::Bomb}}},
      {"L", {"1..", "1..", "111"}, {3, 3}, {{6, Special::Package}}},
      {"T", {"111", ".1.", ".1."}, {3, 3}, {{6, Special::Package}}},
      {"cross", {".1.", "111", ".1."}, {3, 3}, {{6, Special::Package}}},
      {"L of 4 and 3", {"1...", "1...", "1111"}, {3, 4}, {{7, Special::Package}}},
      {"5 crossing 3", {"..1..", "11111", "..1.."}, {3, 5}, {{8, Special::Bomb}}},
      {"two rows side by side stay apart", {"111", "111"}, {3, 3}, {{3, Special::None}, {3, Special::None}}},
      // The row merges with the left column; the right column then merges with
      // that merged group (lengths 3 + 3 - 1 down), and the row's own run is
      // never started: its pieces were all visited first.
      {"a row touching two columns", {"11.", "111", "1.1", "..1"}, {3, 3},
       {{6, Special::Package}, {9, Special::Bomb}}},
      {"bombs side by side", {"BBB", "B..", "B.."}, {}, {}},
      {"ingredients side by side", {"III", "I..", "I.."}, {}, {}},
      {"a line next to bombs", {"BBB", "111"}, {3}, {{3, Special::None}}},
      {"holes break a line", {"11o11"}, {}, {}},
      {"no lines", {"0101", "1010", "0101"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paint(c.board);
    const auto runs = lm_->GetMatches();
    EXPECT_EQ(SortedSizes(runs), c.runs);
    ASSERT_EQ(lm_->newCombines.size(), runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      std::set<Cell> kept;
      for (const auto& r : lm_->newCombines[i]) kept.insert(CellOf(r.get()));
      EXPECT_EQ(kept, CellsOf(runs[i]));
    }

    const auto groups = Groups();
    ASSERT_EQ(groups.size(), c.groups.size());
    ASSERT_EQ(Combines().size(), c.groups.size());
    ASSERT_EQ(lm_->combinedItems.size(), c.groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
      EXPECT_EQ(groups[i].size(), c.groups[i].size) << "group " << i;
      EXPECT_EQ(FamilyOf(Combines()[i]->nextType), c.groups[i].special) << "group " << i;
      EXPECT_EQ(lm_->combinedItems[i].size(), groups[i].size()) << "group " << i;
      const int colour = groups[i].front()->color();
      for (const Item* p : groups[i]) EXPECT_EQ(p->color(), colour) << "group " << i;
    }
    if (c.groups.size() == 1) {
      // One group: one carrier, one of the group, with the group's special piece.
      const auto carriers = Carriers();
      if (c.groups[0].special == Special::None) {
        EXPECT_TRUE(carriers.empty());
      } else {
        ASSERT_EQ(carriers.size(), 1u);
        EXPECT_TRUE(CellsOf(groups[0]).count(CellOf(carriers[0])));
        EXPECT_EQ(carriers[0]->nextType, Combines()[0]->nextType);
      }
    }
  }
}

TEST_F(MatchFindingTest, MergedGroupListsTheRowFirstAndTheSharedPieceTwice) {
  Paint({"1..", "1..", "111"});
  const auto groups = Groups();
  ASSERT_EQ(groups.size(), 1u);
  const std::vector<Item*> want = {At(0, 2), At(1, 2), At(2, 2), At(0, 0), At(0, 1), At(0, 2)};
  EXPECT_EQ(groups[0], want);
  EXPECT_EQ(Combines()[0]->hCount, 3);
  EXPECT_EQ(Combines()[0]->vCount, 3);
}

TEST_F(MatchFindingTest, RunThroughOneCell) {
  struct Case {
    const char* name;
    Grid board;
    Cell at;
    FindSeparating separating;
    int matches;
    std::set<Cell> want;
  };
  const Grid L = {"1..", "1..", "111"};
  const std::set<Cell> down = {{0, 0}, {0, 1}, {0, 2}}, across = {{0, 2}, {1, 2}, {2, 2}};
  const Case cases[] = {
      {"corner of an L: the vertical arm first", L, {0, 2}, FindSeparating::NONE, 3, down},
      {"corner of an L, rows only", L, {0, 2}, FindSeparating::HORIZONTAL, 3, across},
      {"corner of an L, columns only", L, {0, 2}, FindSeparating::VERTICAL, 3, down},
      {"end of the row: too short down, so across", L, {2, 2}, FindSeparating::NONE, 3, across},
      {"row searched down only", L, {2, 2}, FindSeparating::VERTICAL, 3, {}},
      {"longer than the line asked for", L, {0, 2}, FindSeparating::NONE, 4, {}},
      {"a line of 4 in full", {"2", "1", "1", "1", "1", "2"}, {0, 3}, FindSeparating::NONE, 3,
       {{0, 1}, {0, 2}, {0, 3}, {0, 4}}},
      {"a bomb starts nothing", {"B", "1", "1"}, {0, 0}, FindSeparating::NONE, 3, {}},
      {"an empty cell starts nothing", {".", "1", "1"}, {0, 0}, FindSeparating::NONE, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paint(c.board);
    EXPECT_EQ(CellsOf(FindMatchesAround(*board_.At(c.at.first, c.at.second), c.separating, c.matches)), c.want);
  }
}

// Every piece a search looked at is recorded, also when its run was too short,
// and the keys follow the table's size at each insertion.
TEST_F(MatchFindingTest, VisitedPiecesAreRecorded) {
  Paint({"1..", "1..", "211"});
  EXPECT_TRUE(FindMatchesAround(*board_.At(0, 0)).empty());  // 2 down, 1 across
  std::set<Cell> visited;
  int key = -1;
  for (const auto& [k, piece] : lm_->countedSquares) {
    EXPECT_EQ(k, key++);
    visited.insert(CellOf(piece.get()));
  }
  EXPECT_EQ(visited, (std::set<Cell>{{0, 0}, {0, 1}}));
  EXPECT_EQ(lm_->countedSquares.size(), 3u);  // both short runs copied: (0,0),(0,1), then (0,0)

  FindMatchesAround(*board_.At(1, 2));  // accumulates until the next board scan
  EXPECT_EQ(lm_->countedSquares.size(), 3u + 1u + 2u);
}

// A piece visited by an earlier search never starts a run, even when its own
// line was never looked at: the middle row here is found by neither search.
TEST_F(MatchFindingTest, BoardScanSkipsVisitedStartCells) {
  Paint({"11.", "111", "1.1", "..1"});
  FindMatchesAround(*board_.At(2, 1));  // a visit from before the scan is forgotten by it
  const auto runs = lm_->GetMatches();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(CellsOf(runs[0]), (std::set<Cell>{{0, 0}, {0, 1}, {0, 2}}));
  EXPECT_EQ(CellsOf(runs[1]), (std::set<Cell>{{2, 1}, {2, 2}, {2, 3}}));
  // Asked directly, the skipped cell does see its row.
  EXPECT_EQ(FindMatchesAround(*board_.At(1, 1)).size(), 3u);
}

TEST_F(MatchFindingTest, RefillCheckCountsOnlyNewPiecesAndNoneBeingCleared) {
  struct Case {
    const char* name;
    Grid board;
    bool onlyFalling;
    size_t runs;
  };
  const Case cases[] = {
      {"two new and one old, refill check", {"aa0"}, true, 0},
      {"two new and one old, whole board", {"aa0"}, false, 1},
      {"three new, refill check", {"a", "a", "a"}, true, 1},
      {"three new among old, refill check", {"0aaa0"}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paint(c.board);
    lm_->onlyFalling = c.onlyFalling;
    EXPECT_EQ(lm_->GetMatches().size(), c.runs);
  }
  lm_->onlyFalling = false;
  Paint({"111"});
  At(1, 0)->destroying = true;
  EXPECT_TRUE(lm_->GetMatches().empty());
}

// A line of 4 made by a swap leaves its striped piece on the moved piece,
// striped along the swap's axis whatever the line's own direction.
TEST_F(MatchFindingTest, SwapsStripedPieceLandsOnTheMovedPieceAlongTheSwap) {
  struct Case {
    const char* name;
    Grid board;
    Cell from, to;  // the dragged piece moved from `from` to `to`
    ItemsTypes want;
  };
  const Case cases[] = {
      {"row made by a vertical swap", {"..2.", "1111", "...."}, {2, 0}, {2, 1}, ItemsTypes::VERTICAL_STRIPPED},
      {"row made by a horizontal swap", {"....", "1111", "...."}, {1, 1}, {0, 1}, ItemsTypes::HORIZONTAL_STRIPPED},
      {"column made by a horizontal swap", {".1", ".1", "21", ".1"}, {0, 2}, {1, 2}, ItemsTypes::HORIZONTAL_STRIPPED},
      {"column made by a vertical swap", {"1", "1", "1", "1", "2"}, {0, 4}, {0, 3}, ItemsTypes::VERTICAL_STRIPPED},
  };
  for (const Case& c : cases) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      Paint(c.board);
      Swapped(c.from, c.to);
      E().random.Seed(seed);
      Groups();
      EXPECT_EQ(Carriers(), std::vector<Item*>{At(c.to.first, c.to.second)});
      EXPECT_EQ(At(c.to.first, c.to.second)->nextType, c.want);
    }
  }
}

// The switched piece carries the special piece of a shape it completed: its
// colour differs from the dragged piece's, so the group is its own.
TEST_F(MatchFindingTest, ShapeCompletedByTheSwitchedPieceLandsOnIt) {
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Paint({"1..", "1..", "211", "1.."});  // the 2 at (0,2) moves down, the 1 comes up
    swap(At(0, 2)->COLOR, At(0, 3)->COLOR);
    Swapped({0, 2}, {0, 3});
    E().random.Seed(seed);
    Groups();
    ASSERT_EQ(Carriers(), std::vector<Item*>{At(0, 2)});
    EXPECT_EQ(At(0, 2)->nextType, ItemsTypes::PACKAGE);
  }
}

// A group that holds neither swapped piece (a cascade, or a line the swap
// did not touch) gets its special piece on a random piece of its own, the
// same one again for the same seed.
TEST_F(MatchFindingTest, OtherGroupsGetARandomCarrierThatReplaysForASeed) {
  for (const bool swapElsewhere : {false, true}) {
    SCOPED_TRACE(swapElsewhere ? "after a swap elsewhere" : "in a cascade");
    std::set<Cell> bombCarriers;
    std::set<ItemsTypes> stripes;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
      SCOPED_TRACE(seed);
      // A row of 5, a row of 4, and a column of 3 of another colour.
      Paint({"11111.3", "......3", "1111.23"});
      if (swapElsewhere) Swapped({5, 2}, {6, 2});  // the 3 moved right and completed the column
      std::vector<Cell> first;
      for (int run = 0; run < 2; ++run) {
        ForgetCarriers();
        E().random.Seed(seed);
        const auto groups = Groups();
        ASSERT_EQ(groups.size(), 3u);
        const auto carriers = Carriers();  // board order: the row of 5's, then the row of 4's
        ASSERT_EQ(carriers.size(), 2u);
        EXPECT_TRUE(CellsOf(groups[0]).count(CellOf(carriers[0])));
        EXPECT_TRUE(CellsOf(groups[1]).count(CellOf(carriers[1])));
        EXPECT_EQ(carriers[0]->nextType, ItemsTypes::BOMB);
        const std::vector<Cell> cells = {CellOf(carriers[0]), CellOf(carriers[1])};
        if (run == 0) {
          first = cells;
          bombCarriers.insert(cells[0]);
          stripes.insert(carriers[1]->nextType);
        } else {
          EXPECT_EQ(cells, first) << "the same seed should pick the same pieces";
        }
      }
    }
    EXPECT_GE(bombCarriers.size(), 3u) << "the carrier should vary with the seed";
    if (swapElsewhere) {
      EXPECT_EQ(stripes, std::set<ItemsTypes>{ItemsTypes::HORIZONTAL_STRIPPED}) << "the last swap was across";
    } else {
      EXPECT_EQ(stripes, (std::set<ItemsTypes>{ItemsTypes::VERTICAL_STRIPPED, ItemsTypes::HORIZONTAL_STRIPPED}));
    }
  }
}

// A board with no pieces' side (the level tools read files into one) is no piece field: a cell
// on it finds none (taking its board for one would read a field that is not there).
class CellOwnerTest : public EngineTest {};

TEST_F(CellOwnerTest, ACellOfABoardWithoutPiecesHasNoField) {
  struct FileOnlyBoard : Board {
    virtual ~FileOnlyBoard() = default;
    void FadeOutPiece(Square&) override {}
    void OnLayerBroken(Square&, SquareTypes, engine::GameObject*, engine::Vector3) override {}
  } board;
  board.maxCols = board.maxRows = 1;
  Square* cell = E().CreateObject("Square")->AddComponent<Square>();
  cell->board = &board;
  board.squaresArray[0] = cell;
  EXPECT_EQ(PieceField::Of(*cell), nullptr);
}
