// The sounds of play, heard where the player hears them: each moment on a small
// board plays exactly its clips on the effects holder and nothing else.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/square.h"
#include "game/level_manager.h"
#include "pieces/item.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "rules/boost_icon.h"
#include "services/sound_base.h"
#include "support/board_fixture.h"
#include "support/profile_edit.h"
#include "support/test_support.h"

namespace {

using Grid = std::vector<std::string>;
using Clips = std::set<std::string>;

class SoundMomentsTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    LM().colorLimit = 5;
    LM().star1 = LM().star2 = LM().star3 = 1000000;  // no star unless a case asks for one
    LM().Level->SetActive(true);
    LM().SetGameStatus(GameState::Playing);
  }
  /// Game pieces (from the piece template) on `cells`, painted with `pieces` (see
  /// PaintPieces); solid, thriving and undestroyable cells get their layer. Idle on return.
  void Board(const Grid& cells, const Grid& pieces) {
    ClearHandBoard(board_);
    board_ = BuildHandBoard(LM(), cells);
    UseGamePieces(board_);
    RunFrames(1);
    PaintPieces(board_, pieces);
    RunFor(0.3);
  }
  /// The effects played since the last call, once each; the clearing clips
  /// ("destroy_0" … "destroy_4") all read "destroy".
  Clips Heard() {
    Clips out;
    for (const engine::AudioEvent& ev : E().audio().history())
      if (ev.kind == engine::AudioEvent::Kind::OneShot && ev.source == "Sound")
        out.insert(ev.clip.rfind("destroy_", 0) == 0 ? "destroy" : ev.clip);
    E().audio().ClearHistory();
    return out;
  }
  engine::Vector2 ScreenOf(int col, int row) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(board_.At(col, row)->transform().position());
    return {s.x, s.y};
  }
  void Tap(int col, int row) {
    E().input.QueuePointerDown(ScreenOf(col, row));
    RunFrames(1);
    E().input.QueuePointerUp(ScreenOf(col, row));
    RunFrames(1);
  }
  /// The player's drag of (c1, r1) onto (c2, r2).
  void Drag(int c1, int r1, int c2, int r2) {
    DragPointer(ScreenOf(c1, r1), ScreenOf(c2, r2));
  }
  void Arm(BoostType type) {
    E().settings().SetInt(BoostTypeName(type), 1);
    EditProfile([&](::Profile& p) { p.boosters[static_cast<size_t>(type)] = 1; });
    RunFrames(1);
    for (const auto& b : LM().InGameBoosts)
      if (b && b->type == type) b->ActivateBoost();
    ASSERT_EQ(LM().ActivatedBoostType(), type);
  }
  Item* At(int col, int row) { return board_.PieceAt(col, row); }
  static void Become(Item* piece, ItemsTypes kind) {
    piece->nextType = kind;
    piece->ChangeType();
  }

  HandBoard board_;
};

// No three of a colour in a line anywhere, so only the moment itself clears pieces.
const Grid kPlain3x3 = {"...", "...", "..."};
const Grid kNoLines = {"012", "120", "201"};

TEST_F(SoundMomentsTest, EachMomentOfPlayPlaysItsClips) {
  const struct {
    const char* moment;
    Grid cells, pieces;
    std::function<void()> act;
    double seconds;  // of play after the act
    Clips clips;
  } cases[] = {
      {"a plain piece cleared", kPlain3x3, kNoLines, [this] { At(1, 1)->DestroyItem(true, false); }, 0.5,
       {"destroy"}},
      {"a swap that lines up three", kPlain3x3, {"010", "101", "234"}, [this] { Drag(1, 0, 1, 1); }, 0.6,
       {"destroy"}},
      {"a swap that lines nothing up", kPlain3x3, kNoLines, [this] { Drag(0, 0, 1, 0); }, 0.6, {"wrongMatch"}},
      {"a striped piece clears its row", kPlain3x3, {"012", "H20", "201"}, [this] { At(0, 1)->DestroyItem(true); },
       0.5, {"strippedExplosion", "destroy"}},
      {"a package blasts its 3x3", kPlain3x3, {"012", "1P0", "201"}, [this] { At(1, 1)->DestroyItem(true); }, 0.5,
       {"destroyPackage", "explosion", "destroy"}},
      {"a colour bomb clears a colour", kPlain3x3, kNoLines, [this] { At(0, 0)->DestroyColor(1); }, 0.5,
       {"colorBombExpl", "destroy"}},
      {"a block layer breaks silently", {"B.."}, {"012"}, [this] { board_.At(0, 0)->DestroyBlock(); }, 0.1, {}},
      {"a wire layer breaks", {"W.."}, {"012"}, [this] { board_.At(0, 0)->DestroyBlock(); }, 0.1,
       {"block_destroy"}},
      {"a solid block breaks", {"S.."}, {"_12"}, [this] { board_.At(0, 0)->DestroyBlock(); }, 0.1,
       {"block_destroy"}},
      {"a thriving block breaks", {"T.."}, {"_12"}, [this] { board_.At(0, 0)->DestroyBlock(); }, 0.1,
       {"block_destroy"}},
      {"a piece turns striped", kPlain3x3, kNoLines, [this] { Become(At(1, 1), ItemsTypes::HORIZONTAL_STRIPPED); },
       0.1, {"appearStipedColorBomb"}},
      {"a piece turns into a package", kPlain3x3, kNoLines, [this] { Become(At(1, 1), ItemsTypes::PACKAGE); }, 0.1,
       {"appearPackage"}},
      {"the bomb booster hits a piece", kPlain3x3, kNoLines,
       [this] {
         Arm(BoostType::Bomb);
         Tap(1, 1);
       },
       0.1, {"boostBomb"}},
      {"the colour change hits a piece", kPlain3x3, kNoLines,
       [this] {
         Arm(BoostType::Random_color);
         Tap(1, 1);
       },
       0.1, {"boostColorReplace"}},
      {"the bomb booster's effect ends", kPlain3x3, kNoLines,
       [this] { LM().FinishTargetedBoost(BoostType::Bomb, board_.At(1, 1)); }, 0.1,
       {"destroyPackage", "explosion", "destroy"}},
      {"the first star is reached", kPlain3x3, kNoLines,
       [this] {
         LM().star1 = LevelManager::Score + 50;
         LM().PopupScore(50, {}, 0);
       }, 0.1, {"getStarIngr"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    Board(c.cells, c.pieces);
    Heard();
    c.act();
    RunFor(c.seconds);
    EXPECT_EQ(Heard(), c.clips);
  }
}

TEST_F(SoundMomentsTest, WinningPlaysTheSecondCompleteClipAsTheWindowOpens) {
  E().audio().ClearHistory();
  LM().SetGameStatus(GameState::Win);
  EXPECT_EQ(Heard(), (Clips{"complete_1", "swish_0"}));
}

}  // namespace
