// Boosters: the buttons' choice, arming and locks, what each booster does and
// when it is taken from the inventory.
#include <algorithm>
#include <set>

#include "board/square.h"
#include "game/level_manager.h"
#include "meta/init_script.h"
#include "meta/windows/boost_shop.h"
#include "pieces/item.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "rules/boost_icon.h"
#include "support/board_fixture.h"
#include "support/profile_edit.h"
#include "support/test_support.h"

// Drives the booster buttons of a built level, partly by calling ActivateBoost directly and partly
// through queued pointer input, then checks the armed type, the locks, the stock left and the
// pieces. A test normally stocks a booster with Own, which also runs a frame so the buttons catch
// up, finds its button with InPlay or PreLevel, activates it and, for a targeted one, taps a cell.
// The level manager holds the state the buttons share: the armed type, the pre-level counts, the
// limit and the drag block. Tests that need known pieces lay out a hand board first.
class BoostersTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    LM().Level->SetActive(true);
    LM().SetGameStatus(GameState::Playing);
  }
  // Skips empty slots and gives null when no button has the type; the tests use the result
  // unchecked, so the type must be in the row.
  BoostIcon* InPlay(BoostType type) {
    for (const auto& b : LM().InGameBoosts)
      if (b && b->type == type) return b.get();
    return nullptr;
  }
  // Pre-level buttons are found by path under the level-start window, so each child's name must
  // equal BoostTypeName of its type.
  BoostIcon* PreLevel(BoostType type) {
    engine::GameObject* o = InitScript::Instance->menuPlay->transform().Find("Boosts/" + BoostTypeName(type));
    return o ? o->GetComponent<BoostIcon>() : nullptr;
  }
  /// Owns `n` of `type`, as the buttons read it on the next frame.
  void Own(BoostType type, int n) {
    // The stock is written to both the settings and the profile so that the two agree; Owned reads
    // back only the settings.
    E().settings().SetInt(BoostTypeName(type), n);
    EditProfile([&](::Profile& p) { p.boosters[static_cast<size_t>(type)] = n; });
    RunFrames(1);
  }
  // The default of -1 keeps a missing key apart from a stock that was spent down to 0.
  int Owned(BoostType type) { return E().settings().GetInt(BoostTypeName(type), -1); }
  engine::Vector2 ScreenOf(const Square* cell) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(cell->transform().position());
    return {s.x, s.y};
  }
  // Press and release go into separate frames, so each tap also moves the game on by two frames.
  void Tap(const Square* cell) {
    E().input.QueuePointerDown(ScreenOf(cell));
    RunFrames(1);
    E().input.QueuePointerUp(ScreenOf(cell));
    RunFrames(1);
  }
  // A lock counts only when the flag is set and the button's Indicator child is hidden too, so
  // state and picture are checked together.
  static bool Locked(BoostIcon* b) { return b->IsLocked() && !b->gameObject()->transform().Find("Indicator")->activeSelf(); }
};

TEST_F(BoostersTest, ArmingLocksTheOtherButtonsAndASecondClickDisarmsForFree) {
  Own(BoostType::Bomb, 2);
  Own(BoostType::Hand, 1);
  BoostIcon* bomb = InPlay(BoostType::Bomb);
  BoostIcon* hand = InPlay(BoostType::Hand);
  bomb->ActivateBoost();
  EXPECT_EQ(LM().ActivatedBoostType(), BoostType::Bomb);
  // The armed button stays unlocked, since the second click that cancels has to get through it.
  EXPECT_FALSE(bomb->IsLocked());
  for (BoostType other : {BoostType::Hand, BoostType::Random_color, BoostType::Lolli_Pop, BoostType::ExtraMoves})
    EXPECT_TRUE(Locked(InPlay(other))) << BoostTypeName(other);

  // One hand is owned, so the lock is what stops this click, not an empty stock.
  hand->ActivateBoost();
  EXPECT_EQ(LM().ActivatedBoostType(), BoostType::Bomb) << "a locked button does nothing";

  bomb->ActivateBoost();
  EXPECT_EQ(LM().ActivatedBoostType(), BoostType::None);
  EXPECT_EQ(Owned(BoostType::Bomb), 2) << "cancelling costs nothing";
  for (const auto& b : LM().InGameBoosts) EXPECT_FALSE(b->IsLocked()) << BoostTypeName(b->type);

  // While the board resolves a booster is not armed.
  LM().SetDragBlocked(true);
  // The cancel above unlocked this button and its stock is untouched, which leaves the drag block
  // as the only thing that can refuse it.
  hand->ActivateBoost();
  EXPECT_EQ(LM().ActivatedBoostType(), BoostType::None);
}

// The armed booster glows and the row says what to do; with none armed both go.
TEST_F(BoostersTest, TheArmedBoosterGlowsAndTheRowSaysWhatToDoNext) {
  engine::GameObject* row = E().Find("Boosters");
  ASSERT_NE(row, nullptr);
  engine::GameObject* ring = row->transform().Find("ArmedRing");
  engine::GameObject* cue = row->transform().Find("ArmedCue");
  ASSERT_TRUE(ring && cue);
  // Looks the label up again on each call, because the text changes with the armed booster.
  auto cueText = [&] { return cue->transform().Find("Text")->GetComponent<engine::TextLabel>()->text; };
  RunFrames(1);
  EXPECT_FALSE(ring->activeSelf()) << "nothing armed";
  EXPECT_FALSE(cue->activeSelf());

  struct Case {
    BoostType type;
    const char* cue;
  };
  // Each round ends by cancelling its booster; left armed, it would lock the button the next round
  // needs.
  for (const Case& c : {Case{BoostType::Bomb, "Tap a piece"}, Case{BoostType::Lolli_Pop, "Tap a piece"},
                        Case{BoostType::Hand, "Swap any two pieces"}}) {
    SCOPED_TRACE(BoostTypeName(c.type));
    Own(c.type, 1);
    BoostIcon* b = InPlay(c.type);
    b->ActivateBoost();
    // The ring and the cue are checked after a frame has run, not straight after the click.
    RunFrames(1);
    ASSERT_EQ(LM().ActivatedBoostType(), c.type);
    EXPECT_TRUE(ring->activeInHierarchy());
    EXPECT_FLOAT_EQ(ring->transform().localPosition.x, b->transform().localPosition.x) << "on the armed button";
    EXPECT_TRUE(cue->activeInHierarchy());
    EXPECT_EQ(cueText(), c.cue);
    b->ActivateBoost();  // cancelled
    RunFrames(1);
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_FALSE(cue->activeSelf());
  }
}

// A message over a level in play (a save that fails) holds every tap until it is closed.
TEST_F(BoostersTest, AMessageOverTheLevelTakesTheTapsMeantForTheBoostersAndTheBoard) {
  Own(BoostType::Bomb, 1);
  engine::GameObject* message = InitScript::Instance->messageWindow.get();
  ASSERT_NE(message, nullptr);
  message->SetActive(true);
  BoostIcon* bomb = InPlay(BoostType::Bomb);
  // The tap is aimed at the button's real screen rectangle and goes through the input queue;
  // calling ActivateBoost would bypass the window that should stop it.
  const engine::Rect r = bomb->gameObject()->GetComponent<engine::Button>()->ScreenRect(E().screenSize());
  const engine::Vector2 centre{r.x + r.w / 2, r.y + r.h / 2};
  auto tap = [&] {
    E().input.QueuePointerDown(centre);
    RunFrames(1);
    E().input.QueuePointerUp(centre);
    RunFrames(1);
  };
  tap();
  EXPECT_EQ(LM().ActivatedBoostType(), BoostType::None) << "the tap stopped at the message";
  message->SetActive(false);
  // The same tap at the same point now arms the bomb, which proves that the first one missed
  // because of the message and not because of its position.
  tap();
  EXPECT_EQ(LM().ActivatedBoostType(), BoostType::Bomb);
}

TEST_F(BoostersTest, ABoosterNotOwnedOpensItsShopAndAPlusShows) {
  Own(BoostType::Lolli_Pop, 0);
  BoostIcon* lolli = InPlay(BoostType::Lolli_Pop);
  EXPECT_TRUE(lolli->plus->activeSelf());
  EXPECT_EQ(lolli->boostCount->text, "0");
  lolli->ActivateBoost();
  EXPECT_EQ(LM().ActivatedBoostType(), BoostType::None);
  auto* shop = InitScript::Instance->boostShop->GetComponent<BoostShop>();
  EXPECT_TRUE(shop->gameObject()->activeSelf());
  EXPECT_EQ(shop->boostType, BoostType::Lolli_Pop);

  Own(BoostType::Lolli_Pop, 3);
  EXPECT_FALSE(lolli->plus->activeSelf());
  EXPECT_EQ(lolli->boostCount->text, "3");

  // The label shows the store, whoever wrote over it.
  lolli->boostCount->text = "9";
  // A single frame is enough for the button to replace the 9 with the stored count.
  RunFrames(1);
  EXPECT_EQ(lolli->boostCount->text, "3");
  // Only the settings key goes, while the profile still says 3; the label must drop to 0, so a
  // missing key reads as none owned.
  E().settings().DeleteKey(BoostTypeName(BoostType::Lolli_Pop));
  RunFrames(1);
  EXPECT_EQ(lolli->boostCount->text, "0");
  EXPECT_TRUE(lolli->plus->activeSelf());
}

// The kind of limit decides the amount, not which of the two boosters is used: from 3, a move
// limit goes to 3 + 5 = 8 and a time limit to 3 + 30 = 33. Neither booster is ever armed, so no
// button may stay locked.
TEST_F(BoostersTest, ExtraMovesAndExtraTimeActAtOnceOnEitherLimit) {
  struct Case { LIMIT limit; BoostType type; int after; };
  const Case cases[] = {{LIMIT::MOVES, BoostType::ExtraMoves, 8}, {LIMIT::MOVES, BoostType::ExtraTime, 8},
                        {LIMIT::TIME, BoostType::ExtraMoves, 33}, {LIMIT::TIME, BoostType::ExtraTime, 33}};
  for (const Case& c : cases) {
    Own(c.type, 2);
    LM().limitType = c.limit;
    LM().Limit = 3;
    InPlay(c.type)->ActivateBoost();
    EXPECT_EQ(LM().Limit, c.after) << BoostTypeName(c.type);
    EXPECT_EQ(Owned(c.type), 1) << BoostTypeName(c.type);
    EXPECT_EQ(LM().ActivatedBoostType(), BoostType::None);
    for (const auto& b : LM().InGameBoosts) EXPECT_FALSE(b->IsLocked());
  }
}

TEST_F(BoostersTest, OnePreLevelBoosterIsChosenAtATime) {
  LM().SetGameStatus(GameState::Map);
  InitScript::Instance->menuPlay->SetActive(true);
  // All three are in stock, so a refused choice below comes from the one-at-a-time rule and not
  // from a missing booster.
  for (BoostType t : {BoostType::Packages, BoostType::Stripes, BoostType::Colorful_bomb}) Own(t, 1);
  BoostIcon* packages = PreLevel(BoostType::Packages);
  BoostIcon* stripes = PreLevel(BoostType::Stripes);
  ASSERT_TRUE(packages && stripes && PreLevel(BoostType::Colorful_bomb));
  auto checkShown = [](BoostIcon* b) { return b->gameObject()->transform().Find("Indicator/Image/Check")->activeSelf(); };

  packages->ActivateBoost();
  EXPECT_EQ(LM().BoostPackage, 5);
  EXPECT_TRUE(packages->check && checkShown(packages));
  stripes->ActivateBoost();
  EXPECT_EQ(LM().BoostStriped, 0);
  EXPECT_FALSE(stripes->check || checkShown(stripes));
  EXPECT_EQ(LM().BoostPackage, 5) << "the first choice stays";
  EXPECT_EQ(LM().ActivatedBoostType(), BoostType::None) << "a pre-level booster is never armed";

  // Clicking the chosen booster again takes the choice back, which frees the place for the
  // colourful bomb.
  packages->ActivateBoost();
  EXPECT_EQ(LM().BoostPackage, 0);
  EXPECT_FALSE(packages->check);
  PreLevel(BoostType::Colorful_bomb)->ActivateBoost();
  EXPECT_EQ(LM().BoostColorfullBomb, 1);
  // InitBoost is called on the packages button yet clears the colourful bomb's count, so the reset
  // covers the shared choice and not just the button's own.
  packages->InitBoost();
  EXPECT_EQ(LM().BoostColorfullBomb, 0) << "a new level-start window starts with no choice";
  // Choosing, taking back and resetting leave the stock alone; a pre-level booster is spent in
  // SetPreBoosts, as the next test shows.
  for (BoostType t : {BoostType::Packages, BoostType::Stripes, BoostType::Colorful_bomb}) EXPECT_EQ(Owned(t), 1);
}

TEST_F(BoostersTest, PreLevelBoostersTurnDistinctPlainPiecesAndSpendOneEach) {
  HandBoard board = BuildHandBoard(LM(), {"....", "....", "....", "....", "...."});
  // The count points at the level manager's own field, so the loop can set it as a choice would
  // and later see it return to 0.
  struct Case { BoostType type; int* count; int value; std::set<ItemsTypes> kinds; };
  const Case cases[] = {
      {BoostType::Packages, &LM().BoostPackage, 5, {ItemsTypes::PACKAGE}},
      {BoostType::Colorful_bomb, &LM().BoostColorfullBomb, 1, {ItemsTypes::BOMB}},
      {BoostType::Stripes, &LM().BoostStriped, 5, {ItemsTypes::VERTICAL_STRIPPED, ItemsTypes::HORIZONTAL_STRIPPED}},
  };
  for (const Case& c : cases) {
    // Clears the marks of the previous case, which would otherwise be counted again and leave
    // fewer plain pieces to draw from.
    for (Item* piece : LM().LivePieces()) piece->nextType = ItemsTypes::NONE;
    Own(c.type, 2);
    *c.count = c.value;
    LM().SetPreBoosts();
    int turned = 0;
    for (Item* piece : LM().LivePieces())
      if (piece->nextType != ItemsTypes::NONE) {
        ++turned;
        EXPECT_TRUE(c.kinds.count(piece->nextType)) << BoostTypeName(c.type);
      }
    // Equality also proves the pieces distinct: if two of five draws hit the same piece, only four
    // would be marked.
    EXPECT_EQ(turned, c.value) << BoostTypeName(c.type);
    EXPECT_EQ(*c.count, 0) << BoostTypeName(c.type);
    EXPECT_EQ(Owned(c.type), 1) << BoostTypeName(c.type) << ": one booster, whatever the pieces";
    // The first call left the count at 0, so a second one finds nothing to apply and must not
    // spend the remaining booster.
    LM().SetPreBoosts();
    EXPECT_EQ(Owned(c.type), 1) << "applied once";
  }

  // All three together, in their order: each draws from the pieces still plain.
  LM().BoostPackage = 5;
  LM().BoostColorfullBomb = 1;
  LM().BoostStriped = 5;
  for (Item* piece : LM().LivePieces()) piece->nextType = ItemsTypes::NONE;
  LM().SetPreBoosts();
  const auto pieces = LM().LivePieces();
  // 5 packages + 1 colourful bomb + 5 striped make 11 marked pieces out of 20 cells; a later
  // booster drawing an already marked piece would bring the total below 11.
  EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(), [](Item* p) { return p->nextType != ItemsTypes::NONE; }), 11);
}

TEST_F(BoostersTest, TargetedBoostersActWhenTheirEffectEndsAndSpendOnlyThen) {
  HandBoard board = BuildHandBoard(LM(), {".....", "..o..", ".....", "....."});
  // No three in a line, so nothing but the booster clears.
  PaintPieces(board, {"01230", "12301", "23012", "30123"});

  // On a hole nothing happens and nothing is spent.
  Own(BoostType::Lolli_Pop, 1);
  InPlay(BoostType::Lolli_Pop)->ActivateBoost();
  // Column 2, row 1 is the hole in the layout; the lollipop must stay armed after this tap, so the
  // next one can still use it.
  Tap(board.At(2, 1));
  EXPECT_EQ(LM().ActivatedBoostType(), BoostType::Lolli_Pop);
  EXPECT_EQ(Owned(BoostType::Lolli_Pop), 1);

  // The lollipop clears the piece without points once its effect has played.
  Item* target = board.PieceAt(0, 3);
  target->currentType = ItemsTypes::INGREDIENT;
  const int score = LevelRules::Score;
  Tap(board.At(0, 3));
  // By the end of the tap's two frames the booster is already spent and disarmed and the board is
  // blocked; only the clearing of the piece waits for the effect.
  EXPECT_EQ(Owned(BoostType::Lolli_Pop), 0);
  EXPECT_EQ(LM().ActivatedBoostType(), BoostType::None);
  EXPECT_TRUE(LM().DragBlocked());
  EXPECT_FALSE(target->destroying) << "the piece waits for the effect";
  RunFor(0.8);
  // The cell may be empty, hold another piece after a refill, or still hold the target while it is
  // being destroyed. The order matters: the target is only read when the cell still holds it.
  EXPECT_TRUE(!board.At(0, 3)->item || board.At(0, 3)->item.get() != target || target->destroying);
  EXPECT_EQ(LevelRules::Score, score);

}

TEST_F(BoostersTest, TheBombClearsTheAreaAroundThePieceWithPoints) {
  HandBoard board = BuildHandBoard(LM(), {".....", ".....", ".....", "....."});
  PaintPieces(board, {"01230", "12301", "23012", "30123"});
  const int score = LevelRules::Score;
  Own(BoostType::Bomb, 1);
  InPlay(BoostType::Bomb)->ActivateBoost();
  // Collected before the tap, because afterwards the same cells may be empty or hold other pieces.
  // Entries can be null, hence the check in the loop below.
  std::vector<Item*> around = LM().GetItemsAround(*board.At(1, 2));
  Tap(board.At(1, 2));
  RunFor(0.8);
  EXPECT_EQ(Owned(BoostType::Bomb), 0);
  for (Item* piece : around)
    if (piece) {
      EXPECT_TRUE(piece->destroying || !piece->gameObject()->activeInHierarchy());
    }
  EXPECT_GT(LevelRules::Score, score);
}

TEST_F(BoostersTest, TheColourChangeAtACornerRecoloursOnlyTheCornerBlock) {
  HandBoard board = BuildHandBoard(LM(), {"....", "....", "....", "...."});
  PaintPieces(board, {"0123", "1230", "2301", "3012"});
  Item* special = board.PieceAt(1, 1);
  special->currentType = ItemsTypes::PACKAGE;
  std::vector<int> before;
  for (Item* piece : LM().LivePieces()) before.push_back(piece->color());
  // Called directly, without a tap or an effect, so no frame runs between the two colour lists and
  // index i means the same piece in both.
  LM().FinishTargetedBoost(BoostType::Random_color, board.At(0, 0));
  const auto after = LM().LivePieces();
  int changed = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    const Square* cell = after[i]->square.get();
    // Around cell 0,0 only columns 0 to 1 and rows 0 to 1 are on the board. The package at 1,1
    // lies in that block but must keep its colour, which leaves three pieces that may change.
    const bool corner = cell->col <= 1 && cell->row <= 1 && after[i] != special;
    if (!corner) EXPECT_EQ(after[i]->color(), before[i]) << cell->col << "," << cell->row;
    else changed += after[i]->color() != before[i];
  }
  // One changed piece is enough, so a corner piece that ends up with its old colour does not fail
  // the test.
  EXPECT_GT(changed, 0) << "the three plain corner pieces drew new colours";
}

TEST_F(BoostersTest, NoBoosterButtonsWithoutPurchases) {
  LM().enableInApps = false;
  BoostIcon* bomb = InPlay(BoostType::Bomb);
  // Turning the button off and on makes it go through activation again with purchases disabled. No
  // frame runs before the check, so it has to hide itself within SetActive.
  bomb->gameObject()->SetActive(false);
  bomb->gameObject()->SetActive(true);
  EXPECT_FALSE(bomb->gameObject()->activeSelf());
}
