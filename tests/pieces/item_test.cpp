// Pieces: where a new one stands, how it picks its colour, ingredients, kind changes.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"
#include "support/board_fixture.h"
#include "support/test_support.h"

class ItemTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    LM().colorLimit = 5;
  }
  /// A new piece in (col, row), started (its colour chosen).
  Item* Spawn(int col, int row, bool falling = false) {
    Item* i = GenItem(*board_.At(col, row), falling);
    RunFrames(1);
    return i;
  }
  void SetColour(int col, int row, int colour) { board_.PieceAt(col, row)->COLOR = colour; }
  HandBoard board_;
};

TEST_F(ItemTest, ANewPieceStandsInItsCellOrThreeUnitsAbove) {
  board_ = BuildHandBoard(LM(), {"_o", "__"});
  EXPECT_EQ(GenItem(*board_.At(1, 0), false), nullptr) << "no piece in a hole";
  Item* placed = GenItem(*board_.At(0, 1), false);
  Item* dropping = GenItem(*board_.At(1, 1), true);
  const engine::Vector3 cell = board_.At(0, 1)->transform().position();
  EXPECT_EQ(placed->square.get(), board_.At(0, 1));
  EXPECT_EQ(board_.At(0, 1)->item.get(), placed);
  EXPECT_EQ(placed->gameObject()->parent(), LM().GameField.get());
  EXPECT_NEAR(placed->transform().position().z, cell.z - 0.2f, 1e-5);
  EXPECT_NEAR(placed->transform().position().y, cell.y, 1e-5);
  EXPECT_FALSE(placed->justCreatedItem);
  EXPECT_NEAR(dropping->transform().position().y, board_.At(1, 1)->transform().position().y + 3, 1e-4);
  EXPECT_TRUE(dropping->justCreatedItem);
  RunFor(1.5);
  EXPECT_NEAR(dropping->transform().position().y, board_.At(1, 1)->transform().position().y, 1e-4) << "it fell in";
  EXPECT_FALSE(dropping->falling);
  EXPECT_FALSE(dropping->justCreatedItem);
}

TEST_F(ItemTest, ColourAvoidsTheNeighboursThatCount) {
  // The new piece in (2,1) may not take its right (3,1) or lower (2,2) neighbour's colour, nor
  // the left one's (1,1), considered only from column 2 on.
  board_ = BuildHandBoard(LM(), {"_____", ".._..", "....."});
  // Lets the ready-made pieces start first, so the colours painted below stay.
  RunFrames(1);
  SetColour(1, 1, 0);
  SetColour(3, 1, 1);
  SetColour(2, 2, 2);
  LM().colorLimit = 4;
  std::set<int> seen;
  // Fixed seeds make the draws repeatable. Comparing the whole set checks both sides: a barred
  // colour must not turn up in 40 draws, and each allowed one must turn up at least once.
  for (int seed = 1; seed <= 40; ++seed) {
    E().random.Seed(static_cast<uint64_t>(seed));
    Item* i = Spawn(3, 0);  // (3,0) has a right neighbour (4,0) without a piece and below it (3,1) = 1
    seen.insert(i->COLOR);
    E().Destroy(i->gameObject());
    // The cell has to be emptied as well, so that the next round spawns into a free cell; the
    // frame then lets the destruction finish.
    board_.At(3, 0)->item.reset();
    RunFrames(1);
  }
  // Of colours 0 to 3 only the 1 below is barred, since the cells on both sides are empty.
  EXPECT_EQ(seen, (std::set<int>{0, 2, 3}));

  seen.clear();
  for (int seed = 1; seed <= 40; ++seed) {
    E().random.Seed(static_cast<uint64_t>(seed));
    board_.At(2, 1)->item.reset();
    Item* i = Spawn(2, 1);
    seen.insert(i->COLOR);
    E().Destroy(i->gameObject());
    RunFrames(1);
  }
  // Left 0, right 1 and below 2 are all barred, which leaves 3 as the single choice.
  EXPECT_EQ(seen, (std::set<int>{3}));
}

// The board fills column by column, so a new piece's right-hand neighbour is made with it but
// chooses its colour after it: until then it holds no colour, not colour 0.
TEST_F(ItemTest, ANeighbourThatHasNotChosenItsColourHoldsNone) {
  board_ = BuildHandBoard(LM(), {"___"});
  LM().colorLimit = 3;
  std::set<int> seen;
  for (int seed = 1; seed <= 40; ++seed) {
    E().random.Seed(static_cast<uint64_t>(seed));
    Item* first = GenItem(*board_.At(1, 0), false);
    Item* second = GenItem(*board_.At(2, 0), false);
    RunFrames(1);
    seen.insert(first->COLOR);
    EXPECT_NE(second->COLOR, first->COLOR) << "the one that chose second avoids the first";
    for (Item* i : {first, second}) {
      i->square->item.reset();
      E().Destroy(i->gameObject());
    }
    RunFrames(1);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(ItemTest, NoFreeColourOrOneColourDrawsFromAll) {
  board_ = BuildHandBoard(LM(), {"_.", ".."});
  RunFrames(1);
  LM().colorLimit = 1;
  SetColour(1, 0, 0);
  SetColour(0, 1, 0);
  EXPECT_EQ(Spawn(0, 0)->COLOR, 0) << "colour limit 1: always colour 0, neighbours or not";

  // With two colours, the right neighbour holds 0 and the lower one 1, so avoiding both would
  // leave nothing to draw.
  LM().colorLimit = 2;
  SetColour(1, 0, 0);
  SetColour(0, 1, 1);
  std::set<int> seen;
  for (int seed = 1; seed <= 30; ++seed) {
    E().random.Seed(static_cast<uint64_t>(seed));
    // The first round removes the piece spawned for the colour limit 1 check, later rounds the one
    // from the round before, so a piece must already stand here.
    E().Destroy(board_.PieceAt(0, 0)->gameObject());
    board_.At(0, 0)->item.reset();
    RunFrames(1);
    seen.insert(Spawn(0, 0)->COLOR);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1})) << "every colour taken: drawn from all";
}

TEST_F(ItemTest, IngredientsSpawnOnlyWhereTheGoalAllows) {
  LM().target = Target::INGREDIENT;
  LM().ingrTarget = {Ingredients::Ingredient1, Ingredients::None};
  LM().ingrCountTarget = {2, 0};
  LM().Limit = 0;  // the draw over an empty range always says yes
  board_ = BuildHandBoard(LM(), {"___", "___"});
  Item* top = Spawn(0, 0);
  EXPECT_EQ(top->currentType, ItemsTypes::INGREDIENT);
  // An ingredient's colour is 1000 plus its kind, far outside the plain colours. The object's name
  // carries the whole number, while the picture's name uses the kind alone.
  EXPECT_EQ(top->COLOR, 1001);
  EXPECT_EQ(top->gameObject()->name, "ingredient_1001");
  EXPECT_EQ(Spawn(0, 1)->currentType, ItemsTypes::NONE) << "never in the bottom row";
  // The second ingredient brings the slot to its count of 2, so the next top cell gets a plain
  // piece.
  EXPECT_EQ(Spawn(1, 0)->currentType, ItemsTypes::INGREDIENT);
  EXPECT_EQ(Spawn(2, 0)->currentType, ItemsTypes::NONE) << "the slot's count is on the board";

  Item* plain = board_.PieceAt(2, 0);
  plain->GenColor(-1, true);
  EXPECT_EQ(plain->currentType, ItemsTypes::NONE) << "not when only plain pieces are wanted";
}

// A slot spawns the kind it names, whichever slot it is, with that kind's picture;
// slot 0 is tried first, and a full slot leaves the turn to the other.
TEST_F(ItemTest, EachIngredientSlotSpawnsTheKindItNames) {
  using I = Ingredients;
  // kinds and counts go together by index; -1 in spawned stands for a plain piece.
  struct Case {
    std::array<I, 2> kinds;
    std::array<int, 2> counts;
    std::vector<int> spawned;  // the colours of the pieces made left to right in the top row
  };
  const Case cases[] = {
      {{I::Ingredient1, I::Ingredient2}, {1, 1}, {1001, 1002, -1}},
      {{I::Ingredient2, I::Ingredient1}, {1, 1}, {1002, 1001, -1}},
      {{I::Ingredient2, I::None}, {1, 0}, {1002, -1}},
      {{I::None, I::Ingredient1}, {0, 1}, {1001, -1}},
  };
  LM().target = Target::INGREDIENT;
  LM().Limit = 0;  // the draw over an empty range always says yes
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.kinds[0])) + "/" + std::to_string(static_cast<int>(c.kinds[1])));
    // Removes the previous case's pieces, because ingredients already on the board count against a
    // slot.
    ClearHandBoard(board_);
    LM().ingrTarget = c.kinds;
    LM().ingrCountTarget = c.counts;
    board_ = BuildHandBoard(LM(), {"___", "___"});
    // Left to right matters: with {Ingredient2, Ingredient1} and counts {1, 1}, the first piece
    // fills slot 0 (1002), the second slot 1 (1001), and the third finds both full.
    for (size_t k = 0; k < c.spawned.size(); ++k) {
      Item* piece = Spawn(static_cast<int>(k), 0);
      if (c.spawned[k] < 0) {
        EXPECT_EQ(piece->currentType, ItemsTypes::NONE) << "piece " << k << ": both slots are full";
        continue;
      }
      EXPECT_EQ(piece->currentType, ItemsTypes::INGREDIENT) << "piece " << k;
      EXPECT_EQ(piece->COLOR, c.spawned[k]) << "piece " << k;
      EXPECT_EQ(piece->sprRenderer->sprite, "ingredient_" + std::to_string(c.spawned[k] - 1000)) << "piece " << k;
    }
  }
}

TEST_F(ItemTest, APieceMadeForASpecialKindKeepsItsColourAndShowsIt) {
  board_ = BuildHandBoard(LM(), {"_"});
  Item* i = GenItem(*board_.At(0, 0), true);
  i->SetColor(3);
  i->nextType = ItemsTypes::PACKAGE;
  RunFrames(1);
  EXPECT_EQ(i->currentType, ItemsTypes::PACKAGE);
  EXPECT_EQ(i->debugType, ItemsTypes::PACKAGE);
  EXPECT_EQ(i->nextType, ItemsTypes::NONE);
  EXPECT_EQ(i->COLOR, 3);
  EXPECT_EQ(i->sprRenderer->sprite, "package_3");
  EXPECT_FALSE(i->falling);
  EXPECT_NEAR(i->transform().position().y, board_.At(0, 0)->transform().position().y, 1e-4) << "no fall";
}

TEST_F(ItemTest, KindChangeWaitsForTheAppearAnimation) {
  board_ = BuildHandBoard(LM(), {"_"});
  Item* i = Spawn(0, 0);
  // Kept because the striped picture's name includes the colour, which the change must preserve.
  const int colour = i->COLOR;
  RunFor(0.5);  // the first appear has ended
  ASSERT_TRUE(i->appeared);
  i->nextType = ItemsTypes::HORIZONTAL_STRIPPED;
  i->ChangeType();
  RunFrames(2);
  EXPECT_EQ(i->currentType, ItemsTypes::HORIZONTAL_STRIPPED);
  EXPECT_EQ(i->sprRenderer->sprite, "striped_h_" + std::to_string(colour));
  bool sound = false;
  for (auto& ev : E().audio().history()) sound |= ev.clip == "appearStipedColorBomb";
  EXPECT_TRUE(sound);

  i->nextType = ItemsTypes::BOMB;
  i->ChangeType();
  // Checked before any frame runs: the bomb colour is set by ChangeType at once, while currentType
  // and the picture are checked two frames later.
  EXPECT_EQ(i->COLOR, kBombColor) << "a colour bomb matches no colour";
  RunFrames(2);
  EXPECT_EQ(i->currentType, ItemsTypes::BOMB);
  EXPECT_EQ(i->sprRenderer->sprite, "bomb");

  // A rewrite of the kind from outside is undone by the next update.
  i->currentType = ItemsTypes::NONE;
  RunFrames(3);
  EXPECT_EQ(i->currentType, ItemsTypes::BOMB);
}

TEST_F(ItemTest, TheTimeBonusMarkerOnlyOnTimeLevels) {
  board_ = BuildHandBoard(LM(), {"__________", "__________", "__________", "__________"});
  LM().SetGameStatus(GameState::Playing);
  // Counts the pieces that have a "5sec" child; empty cells are skipped.
  auto markers = [&] {
    int n = 0;
    for (Square* s : board_.cells)
      if (s->item && s->item->transform().Find("5sec")) ++n;
    return n;
  };
  LM().limitType = LIMIT::MOVES;
  LM().GenerateNewItems(false);
  RunFrames(1);
  EXPECT_EQ(markers(), 0);
  // Empties the board so that the next GenerateNewItems has cells to fill. The loop relies on
  // every cell holding a piece, as it does not test for null.
  for (Square* s : board_.cells) {
    E().Destroy(s->item->gameObject());
    s->item.reset();
  }
  RunFrames(1);
  LM().limitType = LIMIT::TIME;
  int total = 0;
  for (int round = 0; round < 5; ++round) {  // 200 pieces: about one in 28 carries it
    LM().GenerateNewItems(false);
    RunFrames(1);
    total += markers();
    for (Square* s : board_.cells) {
      E().Destroy(s->item->gameObject());
      s->item.reset();
    }
    RunFrames(1);
  }
  // About 7 markers are expected from 200 pieces (200 / 28), so the bounds leave wide room for
  // chance while still catching none at all or far too many.
  EXPECT_GT(total, 0);
  EXPECT_LT(total, 30);
}
