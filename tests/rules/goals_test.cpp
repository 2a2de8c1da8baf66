// Goals and the end of a level: the goal panel, counting what is cleared and
// the copies that fly to the panel, the clock, the win or loss decision with
// its guards, the continue, and the victory sequence with the records it keeps.
#include "support/profile_edit.h"
#include <cmath>
#include <string>
#include <vector>

#include "board/square.h"
#include "game/level_manager.h"
#include "meta/init_script.h"
#include "pieces/item.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "rules/ai.h"
#include "rules/ui_space.h"
#include "support/board_fixture.h"
#include "support/test_support.h"

namespace {

// Colours that make no line of three in any row or column.
const std::vector<std::string> kStill = {"01234", "12340", "23401", "34012"};

}  // namespace

class GoalsTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    LM().colorLimit = 5;
    E().time.SetTimeScale(1);
  }
  /// A board of plain pieces coloured by `colours` (one digit a cell), started and settled.
  void Board(const std::vector<std::string>& colours) {
    board_ = BuildHandBoard(LM(), std::vector<std::string>(colours.size(), std::string(colours[0].size(), '.')));
    RunFrames(1);
    for (int r = 0; r < static_cast<int>(colours.size()); ++r)
      for (int c = 0; c < static_cast<int>(colours[0].size()); ++c) {
        Item* i = board_.PieceAt(c, r);
        i->COLOR = colours[static_cast<size_t>(r)][static_cast<size_t>(c)] - '0';
        i->falling = false;
        i->appeared = true;  // hand-made pieces have no appear animation to end
      }
  }
  /// Runs frames until `seconds` of game time have passed.
  void RunGame(double seconds) {
    const double end = E().time.time() + seconds;
    for (int guard = 0; E().time.time() < end - 1e-9 && guard < 100000; ++guard) RunFrames(1);
  }
  /// The state the decision starts from, without the side effects of entering it.
  void SetState(GameState s) { LM().GameStatus = s; }
  int Copies() {
    int n = 0;
    for (auto& o : E().objects()) n += o->name == "TargetCopy" && !o->destroyed();
    return n;
  }
  int Sounds(const std::string& clip) {
    int n = 0;
    for (auto& ev : E().audio().history()) n += ev.clip == clip;
    return n;
  }
  /// Follows the one flying copy until it lands; its last place.
  engine::Vector3 FollowCopy() {
    engine::Ref<engine::GameObject> copy;
    for (auto& o : E().objects())
      if (o->name == "TargetCopy" && !o->destroyed()) copy = o.get();
    engine::Vector3 last{};
    for (int frame = 0; copy && frame < 300; ++frame) {
      last = copy->transform().position();
      RunFrames(1);
    }
    EXPECT_FALSE(copy) << "the copy never landed";
    return last;
  }
  engine::GameObject* Icon(int slot) { return LM().ingrObject->transform().Find(slot == 0 ? "Circle1/Ingr1" : "Circle2/Ingr2"); }
  HandBoard board_;
};

// ---- the goal panel ---------------------------------------------------------

TEST_F(GoalsTest, ThePanelShowsTheGoalsGroupAndMergesSlotsAskingForTheSameThing) {
  struct Case {
    const char* name;
    Target target;
    std::array<int, 2> counts;
    std::array<int, 2> kinds;  // colours on COLLECT levels, ingredients on INGREDIENT levels
    int blocks;
    const char* shown;  // "score", "blocks" or "ingr"
    std::array<int, 2> countsAfter;
    std::array<bool, 2> icons;
    std::array<const char*, 2> pictures;  // nullptr: not checked
  };
  const Case cases[] = {
      {"a score goal", Target::SCORE, {0, 0}, {0, 0}, 0, "score", {0, 0}, {true, true}, {nullptr, nullptr}},
      {"a blocks goal", Target::BLOCKS, {0, 0}, {0, 0}, 3, "blocks", {0, 0}, {true, true}, {nullptr, nullptr}},
      {"two colours", Target::COLLECT, {5, 7}, {1, 3}, 0, "ingr", {5, 7}, {true, true}, {"item_0", "item_2"}},
      {"one colour in both slots", Target::COLLECT, {5, 7}, {2, 2}, 0, "ingr", {12, 0}, {true, false}, {"item_1", nullptr}},
      {"one colour, second slot empty", Target::COLLECT, {5, 0}, {2, 2}, 0, "ingr", {5, 0}, {true, false}, {"item_1", nullptr}},
      {"one ingredient in both slots", Target::INGREDIENT, {1, 2}, {2, 2}, 0, "ingr", {3, 0}, {true, false},
       {"ingredient_2", nullptr}},
      {"only the second ingredient", Target::INGREDIENT, {0, 2}, {0, 1}, 0, "ingr", {0, 2}, {false, true},
       {nullptr, "ingredient_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LM().target = c.target;
    LM().ingrCountTarget = c.counts;
    LM().collectItems = {};
    LM().ingrTarget = {};
    for (size_t s = 0; s < 2; ++s) {
      if (c.target == Target::COLLECT) LM().collectItems[s] = static_cast<CollectItems>(c.kinds[s]);
      if (c.target == Target::INGREDIENT) LM().ingrTarget[s] = static_cast<Ingredients>(c.kinds[s]);
    }
    LM().TargetBlocks = c.blocks;
    LM().InitTargets();
    EXPECT_EQ(LM().scoreTargetObject->activeSelf(), std::string(c.shown) == "score");
    EXPECT_EQ(LM().blocksObject->activeSelf(), std::string(c.shown) == "blocks");
    EXPECT_EQ(LM().ingrObject->activeSelf(), std::string(c.shown) == "ingr");
    EXPECT_EQ(LM().ingrCountTarget, c.countsAfter);
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(Icon(s)->activeSelf(), c.icons[static_cast<size_t>(s)]) << "icon " << s;
      if (c.pictures[static_cast<size_t>(s)]) {
        EXPECT_EQ(Icon(s)->GetComponent<engine::Image>()->sprite, c.pictures[static_cast<size_t>(s)]) << "icon " << s;
      }
    }
    if (c.countsAfter[1] == 0 && c.counts[1] > 0) {
      EXPECT_EQ(static_cast<int>(LM().collectItems[1]), 0) << "the merged slot keeps its colour";
      EXPECT_EQ(static_cast<int>(LM().ingrTarget[1]), 0) << "the merged slot keeps its ingredient";
    }
  }
}

// ---- counting what is cleared ---------------------------------------------------

TEST_F(GoalsTest, EachClearedPieceOfAGoalCountsOnceAndNoCountGoesBelowZero) {
  Board({"0123", "3210"});
  SetState(GameState::Playing);
  LM().target = Target::COLLECT;
  LM().collectItems = {CollectItems::Item2, CollectItems::Item4};  // colours 1 and 3
  LM().ingrCountTarget = {2, 1};
  LM().InitTargets();
  struct Step {
    int col, row;
    ItemsTypes kind;
    std::array<int, 2> counts;
    int copies;
  };
  const Step steps[] = {
      {1, 0, ItemsTypes::NONE, {1, 1}, 1},                 // colour 1: slot 0
      {0, 0, ItemsTypes::NONE, {1, 1}, 1},                 // colour 0 is no goal
      {3, 0, ItemsTypes::NONE, {1, 0}, 2},                 // colour 3: slot 1
      {0, 1, ItemsTypes::NONE, {1, 0}, 2},                 // colour 3 again: slot 1 is done
      {2, 1, ItemsTypes::HORIZONTAL_STRIPPED, {1, 0}, 2},  // a striped piece of colour 1 is no plain piece
      {2, 1, ItemsTypes::NONE, {0, 0}, 3},
      {1, 1, ItemsTypes::NONE, {0, 0}, 3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE("cell " + std::to_string(s.col) + "," + std::to_string(s.row));
    Item* piece = board_.PieceAt(s.col, s.row);
    piece->currentType = s.kind;
    LM().CheckCollectedTarget(piece->gameObject());
    piece->currentType = ItemsTypes::NONE;
    EXPECT_EQ(LM().ingrCountTarget, s.counts);
    EXPECT_EQ(Copies(), s.copies);
  }
}

TEST_F(GoalsTest, IngredientsCountByKindAndBlocksSendACopyEach) {
  Board({"012", "201"});
  SetState(GameState::Playing);
  LM().target = Target::INGREDIENT;
  LM().ingrTarget = {Ingredients::Ingredient1, Ingredients::Ingredient2};
  LM().ingrCountTarget = {1, 1};
  Item* ingredient = board_.PieceAt(0, 0);
  ingredient->currentType = ItemsTypes::INGREDIENT;
  ingredient->COLOR = kIngredientColorBase + 2;
  LM().CheckCollectedTarget(ingredient->gameObject());
  EXPECT_EQ(LM().ingrCountTarget, (std::array{1, 0}));
  LM().CheckCollectedTarget(board_.PieceAt(1, 0)->gameObject());  // a plain piece on an ingredient level
  EXPECT_EQ(Copies(), 1);

  // Two block layers broken at once: two copies, both to the blocks group.
  LM().ingrCountTarget = {0, 0};
  LM().target = Target::BLOCKS;
  LM().TargetBlocks = 2;
  LM().InitTargets();
  for (int col : {1, 2}) {
    auto* layer = E().CreateObject("Block(Clone)", board_.At(col, 1)->gameObject());
    layer->AddComponent<engine::SpriteRenderer>("block", 0);
    LM().CheckCollectedTarget(layer);
  }
  EXPECT_EQ(Copies(), 3);
  EXPECT_EQ(LM().TargetBlocks, 2) << "the block count is lowered by the layer's destruction, not by its copy";
  EXPECT_EQ(LM().ingrCountTarget, (std::array{0, 0})) << "a block's copy took a goal count below 0";
  LM().CheckCollectedTarget(board_.At(0, 1)->gameObject());  // the cell itself is no block picture
  EXPECT_EQ(Copies(), 3);

  // Both fly to the blocks group: a copy's last place before it goes is the group's.
  const engine::Vector3 panel = WorldPositionOf(*LM().blocksObject);
  std::vector<std::pair<engine::ObjRef, engine::Vector3>> blockCopies;  // each copy with its last place
  for (auto& o : E().objects())
    if (o->name == "TargetCopy" && o->GetComponent<engine::SpriteRenderer>()->sprite == "block")
      blockCopies.emplace_back(o.get(), o->transform().position());
  ASSERT_EQ(blockCopies.size(), 2u);
  for (int frame = 0; frame < 200; ++frame) {
    RunFrames(1);
    for (auto& [copy, last] : blockCopies)
      if (copy) last = copy->transform().position();
  }
  for (auto& [copy, last] : blockCopies) {
    EXPECT_FALSE(copy);
    EXPECT_NEAR(last.x, panel.x, 1e-3);
    EXPECT_NEAR(last.y, panel.y, 1e-3);
  }
}

TEST_F(GoalsTest, ABrokenBlockLowersNoColourOrIngredientCountOnAnyLevel) {
  struct Case {
    const char* name;
    Target target;
    std::array<int, 2> counts;
  };
  const Case cases[] = {
      {"collect", Target::COLLECT, {5, 4}},
      {"ingredients", Target::INGREDIENT, {2, 1}},
      {"blocks", Target::BLOCKS, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board_ = BuildHandBoard(LM(), {".B."});
    RunFrames(1);
    board_.At(1, 0)->block.back()->AddComponent<engine::SpriteRenderer>("block", 0);  // as a built layer
    SetState(GameState::Playing);
    LM().Limit = 10;
    LM().target = c.target;
    LM().collectItems = {CollectItems::Item1, CollectItems::Item2};
    LM().ingrTarget = {Ingredients::Ingredient1, Ingredients::Ingredient2};
    LM().ingrCountTarget = c.counts;
    LM().TargetBlocks = 3;
    LM().InitTargets();
    board_.At(1, 0)->DestroyBlock();
    EXPECT_EQ(LM().ingrCountTarget, c.counts);
    EXPECT_EQ(LM().TargetBlocks, 2);
    ASSERT_EQ(Copies(), 1);
    const engine::Vector3 group = WorldPositionOf(*LM().blocksObject);  // before the panel's landing bounce
    const engine::Vector3 last = FollowCopy();
    EXPECT_NEAR(last.x, group.x, 1e-3) << "the block's copy flies to the blocks group";
    EXPECT_NEAR(last.y, group.y, 1e-3);
    EXPECT_EQ(LM().ingrCountTarget, c.counts) << "nor does its landing count";
    ClearHandBoard(board_);
  }

  // Beside blocks, a piece of a goal colour still flies to its own icon.
  Board({"012"});
  SetState(GameState::Playing);
  LM().Limit = 10;
  LM().target = Target::COLLECT;
  LM().collectItems = {CollectItems::Item1, CollectItems::Item2};
  LM().ingrCountTarget = {5, 4};
  LM().TargetBlocks = 3;
  LM().InitTargets();
  const engine::Vector3 icon = WorldPositionOf(*Icon(1));  // before the panel's landing bounce
  LM().CheckCollectedTarget(board_.PieceAt(1, 0)->gameObject());  // colour 1: slot 1
  EXPECT_EQ(LM().ingrCountTarget, (std::array{5, 3}));
  const engine::Vector3 last = FollowCopy();
  EXPECT_NEAR(last.x, icon.x, 1e-3);
  EXPECT_NEAR(last.y, icon.y, 1e-3);
}

TEST_F(GoalsTest, ACopyFliesToItsIconShrinkingAndItsLandingDecides) {
  Board({"012", "201"});
  SetState(GameState::Playing);
  LM().target = Target::COLLECT;
  LM().collectItems = {CollectItems::Item1, CollectItems::Item3};
  LM().ingrCountTarget = {0, 1};
  LM().star1 = 0;
  LM().Limit = 10;
  LM().InitTargets();
  Item* piece = board_.PieceAt(2, 0);  // colour 2: slot 1
  piece->items = {"item_0", "item_1", "item_2"};
  const engine::Vector3 from = piece->transform().position();
  LM().CheckCollectedTarget(piece->gameObject());

  engine::GameObject* copy = nullptr;
  for (auto& o : E().objects())
    if (o->name == "TargetCopy") copy = o.get();
  ASSERT_NE(copy, nullptr);
  engine::Ref<engine::GameObject> alive = copy;
  EXPECT_EQ(copy->parent(), nullptr);
  auto* picture = copy->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(picture->sprite, "item_2");
  EXPECT_EQ(picture->sortingOrder, 1);
  EXPECT_GT(picture->sortingLayer, 0) << "the copy flies in front of the board";
  EXPECT_EQ(LM().ingrCountTarget[1], 0) << "the goal counts when the copy sets off";
  EXPECT_TRUE(LM().ingredientFly);
  EXPECT_EQ(LM().gameStatus(), GameState::Playing) << "no decision before the copy lands";

  const engine::Vector3 to = WorldPositionOf(*Icon(1));
  const double start = E().time.time();
  RunGame(0.9);  // a flight takes 1 to 2 s
  ASSERT_TRUE(alive);
  EXPECT_LT(copy->transform().localScale.x, 1.0f);
  EXPECT_LT(std::abs(copy->transform().position().x - to.x), std::abs(from.x - to.x));
  while (alive && E().time.time() - start < 2.5) RunFrames(1);
  EXPECT_FALSE(alive);
  EXPECT_GE(E().time.time() - start, 1.0);
  EXPECT_LE(E().time.time() - start, 2.05);
  EXPECT_FALSE(LM().ingredientFly);
  EXPECT_TRUE(LM().targetBlock->isPlaying()) << "the panel bounces when the copy lands";
  EXPECT_EQ(LM().gameStatus(), GameState::PreWinAnimations);
}

// ---- the decision -------------------------------------------------------------

TEST_F(GoalsTest, TheDecisionForEachGoalWithMovesAndWithTime) {
  struct Case {
    const char* name;
    Target target;
    LIMIT limit;
    int left;
    int score;
    std::array<int, 2> counts;
    int blocks;
    GameState expected;
  };
  // star1 is 500 and targetScore 400 throughout.
  const Case cases[] = {
      {"score reached with moves left", Target::SCORE, LIMIT::MOVES, 5, 600, {0, 0}, 0, GameState::PreWinAnimations},
      {"score reached below star1 with moves left", Target::SCORE, LIMIT::MOVES, 5, 450, {0, 0}, 0, GameState::Playing},
      {"score reached below star1, moves used up", Target::SCORE, LIMIT::MOVES, 0, 450, {0, 0}, 0,
       GameState::PreWinAnimations},
      {"score missed, moves used up", Target::SCORE, LIMIT::MOVES, 0, 300, {0, 0}, 0, GameState::PreFailed},
      {"score missed with time left", Target::SCORE, LIMIT::TIME, 20, 300, {0, 0}, 0, GameState::Playing},
      {"score missed, time used up", Target::SCORE, LIMIT::TIME, 0, 300, {0, 0}, 0, GameState::PreFailed},
      {"pieces collected with moves left", Target::COLLECT, LIMIT::MOVES, 3, 500, {0, 0}, 0, GameState::PreWinAnimations},
      {"one piece missing with moves left", Target::COLLECT, LIMIT::MOVES, 3, 900, {0, 1}, 0, GameState::Playing},
      {"pieces collected below star1, time used up", Target::COLLECT, LIMIT::TIME, 0, 0, {0, 0}, 0,
       GameState::PreWinAnimations},
      {"an ingredient missing, moves used up", Target::INGREDIENT, LIMIT::MOVES, 0, 900, {1, 0}, 0, GameState::PreFailed},
      {"ingredients down with time left", Target::INGREDIENT, LIMIT::TIME, 12, 700, {0, 0}, 0,
       GameState::PreWinAnimations},
      {"last block gone below star1 with moves left", Target::BLOCKS, LIMIT::MOVES, 4, 200, {0, 0}, 0,
       GameState::Playing},
      {"blocks gone with no score, moves used up", Target::BLOCKS, LIMIT::MOVES, 0, 0, {0, 0}, 0,
       GameState::PreWinAnimations},
      {"a block count below zero reads as none left", Target::BLOCKS, LIMIT::TIME, 0, 0, {0, 0}, -1,
       GameState::PreWinAnimations},
      {"a block left, time used up", Target::BLOCKS, LIMIT::TIME, 0, 900, {0, 0}, 1, GameState::PreFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetState(GameState::Playing);
    LM().Limit = 10;
    LM().target = c.target;
    LM().limitType = c.limit;
    LM().Limit = c.left;
    LevelManager::Score = c.score;
    LM().star1 = 500;
    LM().targetScore = 400;
    LM().ingrCountTarget = c.counts;
    LM().TargetBlocks = c.blocks;
    LM().CheckWinLose();
    if (c.left <= 0) {
      EXPECT_EQ(LM().gameStatus(), GameState::WaitForFailed);
      RunGame(0.9);
      EXPECT_EQ(LM().gameStatus(), GameState::WaitForFailed) << "decided before the second of grace";
      RunGame(0.2);
      EXPECT_EQ(LM().Limit, 0);
    }
    EXPECT_EQ(LM().gameStatus(), c.expected);
    LM().StopAllRoutines();
  }
}

TEST_F(GoalsTest, TheClockTicksWhilePlayingAndItsEndDecides) {
  SetState(GameState::Playing);
  LM().target = Target::SCORE;
  LM().limitType = LIMIT::TIME;
  LM().targetScore = 1000;
  LM().Limit = 3;
  LM().timeTickRoutine = LM().StartRoutine(LM().TimeTick());
  EXPECT_EQ(LM().Limit, 2) << "the first tick comes at once";
  RunGame(1.0);
  EXPECT_EQ(LM().Limit, 1);

  SetState(GameState::Pause);  // a paused level keeps its time, even with the clock running
  RunGame(3.0);
  EXPECT_EQ(LM().Limit, 1);

  SetState(GameState::Playing);
  RunGame(1.0);
  EXPECT_EQ(LM().Limit, 0);
  EXPECT_EQ(LM().gameStatus(), GameState::WaitForFailed);
  RunGame(1.0);
  EXPECT_EQ(LM().Limit, 0) << "the clock never goes below 0";
  EXPECT_EQ(LM().gameStatus(), GameState::PreFailed);

  SetState(GameState::Map);
  RunGame(1.1);
  EXPECT_FALSE(LM().timeTickRoutine.Running()) << "the clock stops on the map";
}

TEST_F(GoalsTest, ADecisionWaitsForFallingPiecesAndALaterOneDecides) {
  Board({"012", "201"});
  SetState(GameState::Playing);
  LM().target = Target::SCORE;
  LM().targetScore = 100;
  LevelManager::Score = 150;
  LM().star1 = 500;
  LM().Limit = 0;
  board_.PieceAt(1, 1)->falling = true;  // the last move's pieces are still coming down
  LM().CheckWinLose();
  RunGame(1.2);
  EXPECT_EQ(LM().gameStatus(), GameState::WaitForFailed);
  board_.PieceAt(1, 1)->falling = false;
  LM().CheckWinLose();  // the cascade's own call once the board is still
  RunGame(1.1);
  EXPECT_EQ(LM().gameStatus(), GameState::PreWinAnimations);
}

TEST_F(GoalsTest, AContinueGivesTheExtraMovesOrSecondsAndPlayGoesOn) {
  struct Case {
    LIMIT limit;
    int extraMoves, extraSecs;
    int expected;
  };
  const Case cases[] = {{LIMIT::MOVES, 5, 30, 5}, {LIMIT::TIME, 5, 30, 30}, {LIMIT::MOVES, 3, 30, 3}};
  for (const Case& c : cases) {
    SetState(GameState::PreFailed);
    LM().limitType = c.limit;
    LM().Limit = 0;
    LM().ExtraFailedMoves = c.extraMoves;
    LM().ExtraFailedSecs = c.extraSecs;
    LM().ContinueAfterFailure();
    EXPECT_EQ(LM().Limit, c.expected);
    EXPECT_EQ(LM().gameStatus(), GameState::Playing);
  }
}

TEST_F(GoalsTest, PendingDecisionsNeitherWinTwiceNorUndoAContinue) {
  // The goal met as the moves run out, with two decisions pending: one victory sequence.
  AI::THIS = nullptr;  // no hint search (nor the reshuffle of a board without moves) on entering play
  int wins = 0;
  LevelManager::OnWin.Add([&wins] { ++wins; });
  SetState(GameState::Playing);
  LM().target = Target::SCORE;
  LM().targetScore = 100;
  LevelManager::Score = 100;
  LM().Limit = 0;
  LM().CheckWinLose();
  RunGame(0.5);
  LM().CheckWinLose();
  RunGame(1.0);
  ASSERT_EQ(LM().gameStatus(), GameState::PreWinAnimations);
  LM().CheckWinLose();  // a call during the victory sequence changes nothing
  RunGame(12);
  EXPECT_EQ(LM().gameStatus(), GameState::Win);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Sounds("complete_0"), 1);

  // The moves run out without the goal; a clock tick starts a second decision
  // half a second later; the first opens the offer, the player continues.
  LM().StopAllRoutines();
  SetState(GameState::Playing);
  LevelManager::Score = 0;
  LM().Limit = 0;
  LM().CheckWinLose();
  RunGame(0.5);
  LM().CheckWinLose();
  RunGame(0.6);
  ASSERT_EQ(LM().gameStatus(), GameState::PreFailed);
  LM().ContinueAfterFailure();
  RunGame(0.6);  // the second decision's wait has ended
  EXPECT_EQ(LM().Limit, 5);
  EXPECT_EQ(LM().gameStatus(), GameState::Playing);

  // Used up again within a second of a continue: a decision begun before the
  // continue does not cut the new second of grace short.
  LM().Limit = 0;
  LM().CheckWinLose();  // starts a fresh second of grace
  LM().ContinueAfterFailure();
  LM().Limit = 0;
  RunGame(0.5);
  LM().CheckWinLose();
  RunGame(0.6);  // the first decision's second is over, the new one's is not
  EXPECT_EQ(LM().gameStatus(), GameState::WaitForFailed);
  RunGame(0.5);
  EXPECT_EQ(LM().gameStatus(), GameState::PreFailed);
}

// ---- the victory sequence -------------------------------------------------------

TEST_F(GoalsTest, TheVictoryTurnsTheMovesLeftOrEightPiecesIntoSpecialPieces) {
  struct Case {
    const char* name;
    LIMIT limit;
    int left;
    std::vector<std::string> board;
    int turned;
    int leftAfter;
  };
  const Case cases[] = {
      {"7 moves left", LIMIT::MOVES, 7, kStill, 7, 0},
      {"a time level", LIMIT::TIME, 40, kStill, 8, 40},
      {"fewer plain pieces than moves", LIMIT::MOVES, 7, {"01", "23"}, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board(c.board);
    LM().limitType = c.limit;
    LM().Limit = c.left;
    LM().SetGameStatus(GameState::PreWinAnimations);
    EXPECT_TRUE(LM().completeLevelObject->activeSelf());
    RunGame(1.1);
    if (c.limit == LIMIT::MOVES) {
      EXPECT_EQ(LM().Limit, c.left - 1) << "one move turns every half second";
    }
    RunGame(0.5 * c.turned);  // 0.1 s after another piece would have turned, 0.2 s before the firing
    int turned = 0;
    for (Item* i : LM().LivePieces()) {
      if (i->currentType == ItemsTypes::NONE) continue;
      ++turned;
      EXPECT_TRUE(i->currentType == ItemsTypes::VERTICAL_STRIPPED || i->currentType == ItemsTypes::HORIZONTAL_STRIPPED ||
                  i->currentType == ItemsTypes::PACKAGE);
    }
    EXPECT_EQ(turned, c.turned);
    EXPECT_EQ(LM().Limit, c.leftAfter);
    // The firing that follows is the clearing's work: stop here.
    LM().StopAllRoutines();
    for (Square* s : board_.cells) E().Destroy(s->gameObject());
    for (Item* i : LM().LivePieces()) E().Destroy(i->gameObject());
    RunFrames(1);
  }
}

TEST_F(GoalsTest, TheVictoryFiresEverySpecialPieceBeforeTheWindow) {
  Board(kStill);
  LM().limitType = LIMIT::MOVES;
  LM().Limit = 2;
  LM().SetGameStatus(GameState::PreWinAnimations);
  RunGame(30);
  EXPECT_EQ(LM().gameStatus(), GameState::Win);
  EXPECT_TRUE(LM().GetAllExtaItems().empty());
  EXPECT_EQ(LM().Limit, 0);
}

TEST_F(GoalsTest, TheVictoryKeepsTheRecordsOnlyWhenBeaten) {
  struct Case {
    const char* name;
    int storedStars, storedScore;
    int stars, score;
    int expectedStars, expectedScore;
  };
  const Case cases[] = {
      {"a first win", -1, -1, 2, 3000, 2, 3000},
      {"a better win", 1, 1000, 3, 4000, 3, 4000},
      {"a worse win", 2, 5000, 1, 3000, 2, 5000},
      {"more stars, a lower score", 1, 5000, 2, 3000, 2, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& settings = E().settings();
    settings.DeleteKey("Level.007.StarsCount");
    settings.DeleteKey("Score7");
    if (c.storedStars >= 0) settings.SetInt("Level.007.StarsCount", c.storedStars);
    if (c.storedScore >= 0) settings.SetInt("Score7", c.storedScore);
    EditProfile([&](::Profile& p) { p.lives = 3; });
    E().audio().ClearHistory();
    LM().currentLevel = 7;
    LM().limitType = LIMIT::MOVES;
    LM().Limit = 0;  // an empty board: nothing to turn or fire
    LM().stars = c.stars;
    LevelManager::Score = c.score;
    LM().SetGameStatus(GameState::PreWinAnimations);
    EXPECT_EQ(InitScript::profile().lives, 4) << "winning gives back the life spent to play";
    RunGame(3.5);
    EXPECT_FALSE(LM().completeLevelObject->activeSelf());
    EXPECT_TRUE(LM().preCompleteBanner->activeSelf());
    EXPECT_EQ(Sounds("complete_0"), 1);
    RunGame(2.0);
    EXPECT_FALSE(LM().preCompleteBanner->activeSelf());
    EXPECT_EQ(LM().gameStatus(), GameState::Win);
    EXPECT_EQ(settings.GetInt("Level.007.StarsCount", -1), c.expectedStars);
    EXPECT_EQ(settings.GetInt("Score7", -1), c.expectedScore);
  }
  Restart();  // what was stored was flushed
  EXPECT_EQ(E().settings().GetInt("Level.007.StarsCount", -1), 2);
  EXPECT_EQ(E().settings().GetInt("Score7", -1), 5000);
}
