// Clearing pieces: points and the freed cell, each special piece going off,
// the pairs a swap sets off, the time bonus, the reshuffle's removal, the
// pooled effects, and several clearing sequences at once.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/effects/destroy_script.h"
#include "pieces/item.h"
#include "platform/camera.h"
#include "rules/ai.h"
#include "support/board_fixture.h"
#include "support/test_support.h"

namespace {

using Grid = std::vector<std::string>;

}  // namespace

class ClearingTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    LM().colorLimit = 5;
    LevelManager::Score = 0;
  }

  /// A board of game pieces (made from the piece template) on the cells of `cells` (as
  /// BuildHandBoard; solid, thriving and undestroyable cells get their layer), painted with
  /// `pieces`, one character a piece: '0'…'4' plain colours, 'H'/'V' striped and 'P' package
  /// of colour 0, 'B' colour bomb, 'I' ingredient. The pieces are idle when it returns.
  void Board(const Grid& cells, const Grid& pieces) {
    ClearBoard();
    board_ = BuildHandBoard(LM(), cells);
    UseGamePieces(board_);
    RunFrames(1);  // the pieces start and draw a colour, which the painting replaces
    PaintPieces(board_, pieces);
    RunGame(0.3);  // their appear animation is over
    first_.clear();
    colours_.clear();
    for (Square* s : board_.cells) {
      first_.emplace_back(s->item);
      colours_.push_back(s->item ? s->item->COLOR : -1);
    }
  }
  /// Takes the last board away, with whatever it had started.
  void ClearBoard() {
    ClearHandBoard(board_);
    LM().moveID = 0;
    LevelManager::Score = 0;
  }
  Item* At(int col, int row) { return board_.PieceAt(col, row); }
  /// Runs frames until `seconds` of game time have passed.
  void RunGame(double seconds) {
    const double end = E().time.time() + seconds;
    while (E().time.time() < end) RunFrames(1);
  }
  /// What became of the board's first pieces: 'x' cleared or being cleared, 'o' still there,
  /// '_' where there was none.
  Grid Cleared() {
    Grid out(static_cast<size_t>(LM().maxRows), std::string(static_cast<size_t>(LM().maxCols), '_'));
    for (size_t k = 0; k < first_.size(); ++k) {
      if (colours_[k] < 0) continue;
      const engine::Ref<Item>& p = first_[k];
      out[k / static_cast<size_t>(LM().maxCols)][k % static_cast<size_t>(LM().maxCols)] =
          (!p || p->destroying) ? 'x' : 'o';
    }
    return out;
  }
  static int Count(const Grid& g, char ch) {
    int n = 0;
    for (auto& row : g)
      for (char c : row) n += c == ch;
    return n;
  }
  int Sounds(const std::string& clip) {
    int n = 0;
    for (auto& ev : E().audio().history()) n += ev.clip == clip;
    return n;
  }

  // A real swap through pointer drags, as the player makes it.
  engine::Vector2 ScreenOf(int col, int row) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(board_.At(col, row)->transform().position());
    return {s.x, s.y};
  }
  /// Drags (c1, r1) onto (c2, r2) and returns when the swap itself has ended.
  void Drag(int c1, int r1, int c2, int r2) {
    engine::Ref<Item> dragged = At(c1, r1);
    DragPointer(ScreenOf(c1, r1), ScreenOf(c2, r2));
    for (int i = 0; i < 60 && dragged && dragged->neighborSquare; ++i) RunFrames(1);
  }
  void Play() {
    LM().SetGameStatus(GameState::Playing);
  }

  HandBoard board_;
  std::vector<engine::Ref<Item>> first_;
  std::vector<int> colours_;
};

TEST_F(ClearingTest, APlainPieceClearedPaysItsPointsAndFreesItsCellAtOnce) {
  Board({"..."}, {"012"});
  engine::Ref<Item> piece = At(1, 0);
  piece->DestroyItem(true, false);
  EXPECT_FALSE(board_.At(1, 0)->item) << "free for gravity at once";
  EXPECT_EQ(LevelManager::Score, 10);
  EXPECT_FALSE(LM().IsAllDestoyFinished()) << "its clearing animation is still playing";
  piece->DestroyItem(true, false);
  EXPECT_EQ(LevelManager::Score, 10) << "a piece is cleared once";
  int destroySounds = 0;
  for (int k = 0; k < 5; ++k) destroySounds += Sounds("destroy_" + std::to_string(k));
  EXPECT_EQ(destroySounds, 1);

  RunGame(0.2);
  EXPECT_TRUE(piece) << "it waits for its animation";
  RunGame(0.2);
  EXPECT_FALSE(piece);
  EXPECT_TRUE(LM().IsAllDestoyFinished());

  At(0, 0)->DestroyItem(false, false);
  EXPECT_EQ(LevelManager::Score, 10) << "cleared without a score pop-up: no points";
}

TEST_F(ClearingTest, APieceWithoutAnimationOfItsOwnIsLetGoByItsSplash) {
  // Bare pieces have no animator: only the splash's end event can end their clearing.
  board_ = BuildHandBoard(LM(), {".."});
  RunFrames(1);
  engine::Ref<Item> piece = board_.PieceAt(0, 0);
  ASSERT_EQ(piece->anim, nullptr);
  piece->DestroyItem(true, false);
  RunGame(0.2);
  EXPECT_TRUE(piece);
  EXPECT_FALSE(piece->animationFinished);
  RunGame(0.2);
  EXPECT_FALSE(piece) << "the splash ended and let it go";
}

TEST_F(ClearingTest, APieceLeavesTheSpecialPieceItsGroupAskedForInItsCellWhichNothingTakesMeanwhile) {
  // The piece at (1, 1) is cleared and leaves a package; meanwhile another resolution moves
  // pieces, refills, looks for groups or lets a thriving block spread.
  struct Case {
    const char* name;
    Grid cells, pieces;
    std::function<void(Item& clearing)> meanwhile;
    std::pair<int, int> intruder;  // a piece that tries to move in ({-1, -1}: none)
  };
  const Grid plain = {"...", "...", "..."};
  const Case cases[] = {
      {"nothing happens", plain, {"012", "340", "123"}, [](Item&) {}, {-1, -1}},
      {"a plain piece falls", plain, {"012", "340", "123"}, [this](Item&) { FallOut(*board_.At(1, 0)); }, {1, 0}},
      {"an ingredient falls", plain, {"0I2", "340", "123"}, [this](Item&) { FallOut(*board_.At(1, 0)); }, {1, 0}},
      {"a striped piece slides", plain, {"H12", "340", "123"}, [this](Item&) { At(0, 0)->GetNearEmptySquares(); }, {0, 0}},
      {"the refill", {"._.", "...", "..."}, {"0_2", "340", "123"}, [this](Item&) { LM().GenerateNewItems(true); },
       {-1, -1}},
      {"gravity under it", {"...", "...", "._."}, {"012", "340", "1_3"},
       [this](Item&) { FallOut(*board_.At(1, 1)); }, {-1, -1}},
      {"a slide from it", {"...", "...", "_.."}, {"012", "340", "_13"},
       [](Item& clearing) { EXPECT_FALSE(clearing.GetNearEmptySquares()); }, {-1, -1}},
      {"the group finder", plain, {"012", "444", "123"},
       [this](Item&) { EXPECT_TRUE(LM().combineManager->GetCombine().empty()) << "it stands in no new group"; },
       {-1, -1}},
      {"a thriving block spreads", {"STS", "...", "..."}, {"_0_", "340", "123"},
       [this](Item&) { LM().SpreadThriving(); }, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board(c.cells, c.pieces);
    Square* cell = board_.At(1, 1);
    engine::Ref<Item> piece = At(1, 1);
    engine::Ref<Item> intruder = c.intruder.first < 0 ? nullptr : At(c.intruder.first, c.intruder.second);
    const ItemsTypes intruderKind = intruder ? intruder->currentType : ItemsTypes::NONE;
    piece->nextType = ItemsTypes::PACKAGE;
    piece->DestroyItem(true, false);
    c.meanwhile(*piece);
    EXPECT_EQ(cell->item.get(), piece.get()) << "the cell is not free until the package is made";
    EXPECT_EQ(cell->type, SquareTypes::EMPTY);
    RunGame(0.5);
    EXPECT_FALSE(piece);
    Item* special = cell->item.get();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->square.get(), cell);
    EXPECT_EQ(special->currentType, ItemsTypes::PACKAGE);
    EXPECT_EQ(special->COLOR, 4) << "in the cleared piece's colour";
    if (intruder) {
      ASSERT_TRUE(intruder) << "the piece that tried to move in is not lost";
      EXPECT_NE(intruder.get(), special);
      EXPECT_EQ(intruder->currentType, intruderKind);
      EXPECT_EQ(intruder->square.get(), board_.At(c.intruder.first, c.intruder.second));
    }
    int inCell = 0;
    for (Item* i : LM().LivePieces()) inCell += i->square.get() == cell;
    EXPECT_EQ(inCell, 1) << "one piece in the cell";
  }
}

TEST_F(ClearingTest, EachSpecialPieceGoesOff) {
  struct Case {
    const char* name;
    Grid pieces;
    int col, row;  // the piece cleared
    Grid cleared;
  };
  const Case cases[] = {
      {"a horizontal striped piece clears its row, but not the ingredient in it",
       {"01234", "12340", "2IH01", "34012", "40123"}, 2, 2,
       {"ooooo", "ooooo", "xoxxx", "ooooo", "ooooo"}},
      {"a vertical striped piece clears its column",
       {"01I34", "12340", "23V01", "34012", "40123"}, 2, 2,
       {"ooooo", "ooxoo", "ooxoo", "ooxoo", "ooxoo"}},
      {"a package blasts the 3x3 around it, but not the ingredient",
       {"01234", "1I340", "23P01", "34012", "40123"}, 2, 2,
       {"ooooo", "ooxxo", "oxxxo", "oxxxo", "ooooo"}},
      {"a package in a corner blasts what of its 3x3 is on the board, each piece once",
       {"P1234", "12340", "23401", "34012", "40123"}, 0, 0,
       {"xxooo", "xxooo", "ooooo", "ooooo", "ooooo"}},
      {"a striped piece reached by another's line fires its own",
       {"01234", "12340", "H34V1", "34012", "40123"}, 0, 2,
       {"oooxo", "oooxo", "xxxxx", "oooxo", "oooxo"}},
      {"a package reached by a line blasts",
       {"01234", "H234P", "34012", "40123", "01234"}, 0, 1,
       {"oooxx", "xxxxx", "oooxx", "ooooo", "ooooo"}},
  };
  for (const Case& c : cases) {
    Board({".....", ".....", ".....", ".....", "....."}, c.pieces);
    At(c.col, c.row)->DestroyItem(true, false);
    RunGame(0.5);
    EXPECT_EQ(Cleared(), c.cleared) << c.name;
    EXPECT_EQ(LevelManager::Score, 10 * Count(c.cleared, 'x')) << c.name << ": 10 points a piece, each once";
    EXPECT_TRUE(LM().IsAllDestoyFinished()) << c.name;
  }
}

TEST_F(ClearingTest, AColourBombClearedByALineClearsOneRandomPiecesColour) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    E().random.Seed(seed);
    Board({".....", ".....", ".....", "....."}, {"01230", "12301", "H1B23", "30123"});
    At(0, 2)->DestroyItem(true, false);
    RunGame(0.5);
    const Grid cleared = Cleared();
    EXPECT_EQ(cleared[2], "xxxxx");
    std::set<int> colours;
    for (int r : {0, 1, 3})
      for (int c = 0; c < 5; ++c)
        if (cleared[r][c] == 'x') colours.insert(colours_[static_cast<size_t>(c + r * 5)]);
    ASSERT_EQ(colours.size(), 1u) << "one colour, seed " << seed;
    for (int r : {0, 1, 3})
      for (int c = 0; c < 5; ++c)
        EXPECT_EQ(cleared[r][c] == 'x', colours_[static_cast<size_t>(c + r * 5)] == *colours.begin())
            << "every piece of that colour and no other, seed " << seed;
  }
}

// ---- pairs set off by a swap ---------------------------------------------------

TEST_F(ClearingTest, PairsSwappedByThePlayer) {
  struct Case {
    const char* name;
    Grid cells, pieces;
    int fromCol, fromRow, toCol, toRow;
    Grid cleared;  // right after the swap
  };
  const Case cases[] = {
      {"two horizontal striped pieces clear three rows around the dragged one",
       {".....", "S....", "....S", ".....", "....."},
       {"01234", "_I340", "IHH0_", "34012", "40123"}, 1, 2, 2, 2,
       {"ooooo", "_oxxx", "oxxx_", "xxxxx", "ooooo"}},
      {"crossed striped pieces clear the dragged one's row and column; the other fires nothing",
       {".....", ".....", ".....", ".....", "....."},
       {"01234", "12340", "2HV01", "34012", "40123"}, 1, 2, 2, 2,
       {"ooxoo", "ooxoo", "xxxxx", "ooxoo", "ooxoo"}},
      {"a colour bomb and a plain piece clear that piece's colour",
       {".....", ".....", ".....", ".....", "....."},
       {"B1234", "12340", "23401", "34012", "40123"}, 0, 0, 1, 0,
       {"xxooo", "xoooo", "oooox", "oooxo", "ooxoo"}},
  };
  for (const Case& c : cases) {
    Board(c.cells, c.pieces);
    Play();
    Drag(c.fromCol, c.fromRow, c.toCol, c.toRow);
    EXPECT_EQ(LM().moveID, 1) << c.name;
    EXPECT_EQ(Cleared(), c.cleared) << c.name;
    RunGame(0.5);
    EXPECT_EQ(Cleared(), c.cleared) << c.name << ": nothing more went off";
    if (c.cells[1][0] == 'S') {
      EXPECT_EQ(board_.At(4, 2)->type, SquareTypes::EMPTY) << "the middle row's solid block is hit";
      EXPECT_EQ(board_.At(0, 1)->type, SquareTypes::SOLIDBLOCK) << "the rows beside it hit no blocks";
    }
    if (c.pieces[0][0] == 'B') {
      EXPECT_EQ(LevelManager::Score, 10 * (Count(c.cleared, 'x') - 1)) << "the bomb itself pays nothing";
    }
    LM().SetGameStatus(GameState::WaitAfterClose);
  }
}

TEST_F(ClearingTest, TwoColourBombsSweepTheBoardOneColumnAtATime) {
  // Nine columns, the dragged bomb ends in column 0: only the forward sweep has columns.
  Board({".........", ".........", "........."}, {"BB0120120", "120I20120", "201201201"});
  Play();
  // A resolution's first act is to forbid hints: the flag tells when one starts.
  ASSERT_NE(AI::THIS, nullptr);
  AI::THIS->allowShowTip = true;
  Drag(1, 0, 0, 0);
  const double t0 = E().time.time();
  int colour = -1;  // the second bomb, reached in column 1, clears one random colour
  for (int k = 0; k <= 8; ++k) {
    RunGame(t0 + 0.3 * k + 0.15 - E().time.time());
    if (k == 0) {
      EXPECT_TRUE(AI::THIS->allowShowTip) << "neither the swap nor the empty backward sweep resolves";
    }
    const Grid cleared = Cleared();
    for (int col = 0; col < 9; ++col)
      for (int row = 0; row < 3; ++row) {
        const size_t i = static_cast<size_t>(col + row * 9);
        const bool ingredient = col == 3 && row == 1;
        if (row == 0 && col <= 1) continue;  // the two bombs, which changed places
        if (ingredient) {
          EXPECT_EQ(cleared[row][col], 'o') << "sweeps leave ingredients alone";
        } else if (col <= k) {
          EXPECT_EQ(cleared[row][col], 'x') << "step " << k << " column " << col;
        } else if (cleared[row][col] == 'x') {
          if (colour < 0) colour = colours_[i];
          EXPECT_EQ(colours_[i], colour) << "ahead of the sweep only the random colour goes";
        } else {
          EXPECT_NE(colours_[i], colour) << "step " << k << " column " << col;
        }
      }
  }
  EXPECT_GE(colour, 0);
  RunGame(t0 + 2.65 - E().time.time());
  EXPECT_TRUE(AI::THIS->allowShowTip);
  for (int row = 0; row < 3; ++row)
    EXPECT_FALSE(board_.At(0, row)->item) << "no resolution has refilled the board before the sweep ends";
  RunGame(t0 + 2.75 - E().time.time());
  EXPECT_FALSE(AI::THIS->allowShowTip) << "the forward sweep started the resolution after its 9 steps";
  RunGame(t0 + 4.0 - E().time.time());
  for (int row = 0; row < 3; ++row)
    EXPECT_TRUE(board_.At(0, row)->item) << "the resolution the sweep started at 2.7 s refilled it";
}

TEST_F(ClearingTest, AColourBombTurnsAColourIntoStripedPiecesOrPackagesThatGoOffASecondLater) {
  for (const char partner : {'H', 'P'}) {
    // The partner is of colour 0, as are four more pieces.
    Board({".....", ".....", ".....", ".....", "....."},
          {partner == 'H' ? "BH123" : "BP123", "12340", "30412", "41203", "2I031"});
    Item* bomb = At(0, 0);
    Item* other = At(1, 0);
    bomb->CheckChocoBomb(bomb, other);  // as the swap calls them
    other->CheckChocoBomb(other, bomb);
    RunGame(0.5);
    EXPECT_TRUE(LM().isBombBlastWithOtherPower);
    std::vector<Square*> converted;
    for (Square* s : board_.cells)
      if (Item* i = s->item.get(); i && i->COLOR == 0) {
        converted.push_back(s);
        if (partner == 'H')
          EXPECT_TRUE(i->currentType == ItemsTypes::HORIZONTAL_STRIPPED || i->currentType == ItemsTypes::VERTICAL_STRIPPED);
        else
          EXPECT_EQ(i->currentType, ItemsTypes::PACKAGE);
        EXPECT_FALSE(i->destroying) << "not before the second is over";
      }
    ASSERT_EQ(converted.size(), 5u);
    // What the converted pieces will clear, from where they stand and what they became.
    Grid expected = Cleared();
    auto mark = [&](int c, int r) {
      if (c < 0 || r < 0 || c >= 5 || r >= 5) return;
      if (!(c == 1 && r == 4)) expected[r][c] = 'x';  // the ingredient stays
    };
    for (Square* s : converted) {
      const ItemsTypes t = s->item->currentType;
      for (int k = 0; k < 5; ++k) {
        if (t == ItemsTypes::HORIZONTAL_STRIPPED) mark(k, s->row);
        if (t == ItemsTypes::VERTICAL_STRIPPED) mark(s->col, k);
      }
      if (t == ItemsTypes::PACKAGE)
        for (int dr = -1; dr <= 1; ++dr)
          for (int dc = -1; dc <= 1; ++dc) mark(s->col + dc, s->row + dr);
    }
    RunGame(0.7);  // 1.2 s: they have gone off; the resolution starts half a second later
    EXPECT_EQ(Cleared(), expected) << partner;
    EXPECT_TRUE(LM().convertedItems.empty());
    RunGame(0.4);
    EXPECT_FALSE(LM().isBombBlastWithOtherPower) << "over once its resolution has started";
    LM().StopAllRoutines();
  }
}

TEST_F(ClearingTest, AStripedPieceAndAPackageTurnTheAreaIntoStripedPiecesThatAllFire) {
  // Around the package, in reading order: across, down, across, ... so the rows and the
  // columns 1 to 3 are all cleared and only the corners stay (and the ingredient).
  Board({".....", ".....", ".....", ".....", "....."}, {"01234", "12340", "IHP01", "34012", "40123"});
  Item* striped = At(1, 2);
  Item* package = At(2, 2);
  striped->CheckPackageAndStripped(striped, package);
  package->CheckPackageAndStripped(package, striped);
  striped->CheckPackageAndPackage(striped, package);
  package->CheckPackageAndPackage(package, striped);
  RunGame(0.5);
  EXPECT_EQ(Cleared(), (Grid{"oxxxo", "xxxxx", "oxxxx", "xxxxx", "oxxxo"}));
}

TEST_F(ClearingTest, TwoPackagesClearTheFiveByFiveAroundTheOtherOnceAndFinishAsPlainPieces) {
  // The dragged package (3,3) and the other (4,3): the 5x5 around (4,3) goes, except the
  // colour bomb and the ingredient in it (both outside the packages' own 3x3).
  Board({".......", ".......", ".......", ".......", ".......", ".......", "......."},
        {"0123401", "123401B", "2340123", "340PP23", "4012340", "01I2340", "1234012"});
  Item* dragged = At(3, 3);
  Item* other = At(4, 3);
  dragged->CheckPackageAndPackage(dragged, other);
  other->CheckPackageAndPackage(other, dragged);
  const Grid expected{"ooooooo", "ooxxxxo", "ooxxxxx", "ooxxxxx", "ooxxxxx", "oooxxxx", "ooooooo"};
  RunGame(0.3);
  EXPECT_EQ(Cleared(), expected);
  RunGame(0.7);
  EXPECT_EQ(Cleared(), expected);
  EXPECT_EQ(Sounds("destroyPackage"), 2) << "each package blasts once";
  EXPECT_EQ(Sounds("explosion"), 2);
  EXPECT_EQ(Sounds("appearPackage"), 0) << "a package that has blasted does not come back";
  EXPECT_TRUE(LM().IsAllDestoyFinished());
}

// ---- the time bonus, the reshuffle, the effects -------------------------------

TEST_F(ClearingTest, TheTimeBonusMarkerAddsFiveSecondsWhilePlaying) {
  struct Case {
    LIMIT limit;
    bool playing;
    int added;
    bool flies;
  };
  for (const Case& c : {Case{LIMIT::TIME, true, 5, true}, Case{LIMIT::TIME, false, 0, true},
                        Case{LIMIT::MOVES, true, 0, false}}) {
    Board({".."}, {"01"});
    Item* piece = At(0, 0);
    engine::GameObject* marker = E().resources.Instantiate(E(), "Prefabs/5sec");
    ASSERT_NE(marker, nullptr);
    marker->name = "5sec";
    marker->transform().SetParent(piece->gameObject());
    engine::ObjRef markerRef = marker;
    LM().limitType = c.limit;
    LM().Limit = 30;
    LM().SetDragBlocked(true);  // keeps the hint search away from this small board
    LM().SetGameStatus(c.playing ? GameState::Playing : GameState::WaitAfterClose);
    piece->DestroyItem(true, false);
    EXPECT_EQ(LM().Limit, 30 + c.added);
    EXPECT_EQ(marker->parent() != piece->gameObject(), c.flies);
    RunGame(0.9);
    EXPECT_EQ(static_cast<bool>(markerRef), c.flies) << "a flying marker lasts a second";
    RunGame(0.2);
    EXPECT_FALSE(markerRef);
    LM().SetGameStatus(GameState::WaitAfterClose);
  }
}

TEST_F(ClearingTest, ARegenerationRemovesThePlainPiecesOnly) {
  for (bool withoutEffects : {true, false}) {
    Board({"...."}, {"0H1P"});
    LM().DestroyItems(withoutEffects);
    EXPECT_FALSE(board_.At(0, 0)->item);
    EXPECT_FALSE(board_.At(2, 0)->item);
    EXPECT_TRUE(board_.At(1, 0)->item) << "special pieces stay";
    EXPECT_TRUE(board_.At(3, 0)->item);
    EXPECT_EQ(LM().GetRandomItems(4).size(), 0u) << "nothing picks a piece on its way out";
    RunGame(0.9);
    if (withoutEffects) {
      EXPECT_TRUE(first_[0]) << "it fades out for a second";
    }
    RunGame(0.2);
    EXPECT_EQ(Cleared(), (Grid{"xoxo"}));
    EXPECT_FALSE(first_[0]);
    EXPECT_EQ(LevelManager::Score, 0) << "no points";
  }
}

TEST_F(ClearingTest, EffectsAreReusedAndGoAway) {
  Board({"...."}, {"0123"});
  At(0, 0)->DestroyItem(true, false);
  ASSERT_EQ(LM().candyParticlesList.size(), 1u);
  engine::GameObject* splash = LM().candyParticlesList[0].get();
  EXPECT_TRUE(splash->activeSelf());
  RunGame(0.6);
  EXPECT_FALSE(splash->activeSelf()) << "back in its pool";
  At(1, 0)->DestroyItem(true, false);
  At(2, 0)->DestroyItem(true, false);
  EXPECT_EQ(LM().candyParticlesList.size(), 2u) << "the hidden one is reused, a second one is made";
  EXPECT_EQ(LM().candyParticlesList[0].get(), splash);
  EXPECT_TRUE(splash->activeSelf());

  engine::GameObject* once = E().CreateObject("once");
  once->AddComponent<DestroyScript>();
  engine::ObjRef onceRef = once;
  RunGame(1.1);
  EXPECT_TRUE(onceRef);
  RunGame(0.2);
  EXPECT_FALSE(onceRef) << "removed 1.2 s after it was made";
}

TEST_F(ClearingTest, SeveralSequencesAtOnceLeaveEveryPieceInOneCell) {
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    E().random.Seed(seed);
    Board({"......", "......", "..S...", "......", "......", "......"},
          {"BH1234", "123401", "20_012", "3V0P23", "401230", "P12I01"});
    // A colour-bomb conversion, the resolution the swap starts, and a package and a striped
    // piece going off, all at once.
    LM().SetDragBlocked(true);
    Item* bomb = At(0, 0);
    Item* striped = At(1, 0);
    bomb->CheckChocoBomb(bomb, striped);
    LM().FindMatches();
    At(0, 5)->DestroyItem(true, false);
    At(1, 3)->DestroyItem(true, false);
    bool still = false;
    for (int k = 0; k < 300 && !still; ++k) {
      RunGame(0.1);
      still = !LM().DragBlocked() && LM().IsAllItemsFallDown() && LM().IsAllDestoyFinished() &&
              !LM().isBombBlastWithOtherPower && LM().convertedItems.empty();
    }
    RunGame(3.0);  // the conversion's own resolution ends too
    ASSERT_TRUE(still) << "seed " << seed;
    std::set<Item*> inCells;
    for (Square* s : board_.cells) {
      Item* i = s->item.get();
      if (!s->CanGoInto()) {
        EXPECT_EQ(i, nullptr);
        continue;
      }
      ASSERT_NE(i, nullptr) << "an enterable cell left empty, seed " << seed;
      EXPECT_TRUE(inCells.insert(i).second) << "a piece in two cells";
      EXPECT_EQ(i->square.get(), s) << "a cell whose piece points elsewhere";
      EXPECT_FALSE(i->destroying) << "a cell pointing at a piece being cleared";
      EXPECT_FALSE(i->gameObject()->destroyed());
    }
    for (Item* i : LM().LivePieces()) EXPECT_TRUE(inCells.count(i)) << "a live piece in no cell, seed " << seed;
    LM().StopAllRoutines();
  }
}
