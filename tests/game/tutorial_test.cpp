// The first level's tutorial, its pointing hand, and the background per group of levels.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "board/square.h"
#include "game/background.h"
#include "game/level_manager.h"
#include "game/scenes.h"
#include "game/scripted_play.h"
#include "game/tutorial_manager.h"
#include "pieces/item.h"
#include "platform/camera.h"
#include "platform/sprite_renderer.h"
#include "rules/ai.h"
#include "support/test_support.h"

namespace {

// Reads sample level n whole, line breaks included. If the file cannot be opened the result is an
// empty string, and nothing is reported here.
std::string SampleLevel(int n) {
  std::ifstream in(std::string(PLUMTUCK_SAMPLE_LEVELS_DIR) + "/" + std::to_string(n) + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

class TutorialTest : public GameTest {
 protected:
  // Both level keys are stored before LoadGame, so the start already finds them. A failed ASSERT
  // returns from this helper alone, which leaves manager_ unset while the calling test runs on.
  void StartLevel(int level) {
    E().settings().SetInt("OpenLevel", level);
    E().settings().SetInt("OpenLevelTest", level);
    LoadGame();
    ASSERT_TRUE(RunUntilPlayable(E(), 10));
    manager_ = E().FindObjectOfType<TutorialManager>();
  }
  TutorialManager* Manager() { return manager_.get(); }
  engine::Ref<TutorialManager> manager_;
  // False has several causes: no manager, no overlay object, or an overlay that is inactive itself
  // or under an inactive parent. A test that needs the manager to exist has to check that
  // separately.
  bool OverlayShown() {
    TutorialManager* m = Manager();
    return m && m->tutorial && m->tutorial->activeInHierarchy();
  }
  /// A press on the board's centre, between frames, as the player's finger.
  void PressBoard() {
    engine::Camera* cam = engine::Camera::main();
    // Queued pointer input is in screen coordinates, so the square's world position goes through
    // the camera first. Down and up get a frame each, so the game sees a held pointer before the
    // release.
    const engine::Vector3 p = cam->WorldToScreenPoint(LM().GetSquare(0, 0)->transform().position());
    E().input.QueuePointerDown({p.x, p.y});
    RunFrames(1);
    E().input.QueuePointerUp({p.x, p.y});
    RunFrames(1);
  }
  static int PieceOrder(const Item& piece) { return piece.sprRenderer->sortingOrder; }
  // Reads the square the piece stands on at the time of the call, so the piece must be on one.
  static int CellOrder(const Item& piece) {
    return piece.square->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder;
  }
};

TEST_F(TutorialTest, OnLevelOneTheFoundMoveIsLiftedAboveTheOverlayUntilTheFirstPress) {
  StartLevel(1);
  ASSERT_NE(Manager(), nullptr);
  EXPECT_FALSE(OverlayShown());  // the first search takes a second, then two more
  // Four seconds cover the one-second search and the two seconds after it, with one to spare.
  RunFor(4);
  ASSERT_TRUE(OverlayShown());
  TutorialManager& m = *Manager();
  ASSERT_EQ(m.items.size(), 3u);
  ASSERT_TRUE(AI::THIS && AI::THIS->tipItem);
  // The hand's piece is one of the lifted ones.
  EXPECT_TRUE(std::any_of(m.items.begin(), m.items.end(),
                          [](const engine::Ref<Item>& p) { return p.get() == AI::THIS->tipItem.get(); }));
  for (const auto& piece : m.items) {
    ASSERT_TRUE(piece);
    // The cell is raised along with its piece, and the piece stays 2 above it. The press must
    // bring back 0 and 2, the same gap at the normal level.
    EXPECT_EQ(CellOrder(*piece), TutorialManager::kLiftedOrder);
    EXPECT_EQ(PieceOrder(*piece), TutorialManager::kLiftedOrder + 2);
  }
  // A copy, so the checks after the press do not depend on what the manager does with its own
  // list.
  const ItemRefs lifted = m.items;

  PressBoard();
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(m.showed);
  EXPECT_FALSE(m.gameObject()->activeSelf());
  for (const auto& piece : lifted) {
    // A piece may be gone by now; only those still there have an order to check.
    if (!piece) continue;
    EXPECT_EQ(CellOrder(*piece), 0);
    EXPECT_EQ(PieceOrder(*piece), 2);
  }
  // Level 1 again, with the same tutorial: it is not shown a second time.
  LM().SetGameStatus(GameState::PrepareGame);
  ASSERT_TRUE(RunUntilPlayable(E(), 10));
  RunFor(4);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(TutorialTest, APressBeforeTheOverlayAppearsCancelsItForGood) {
  StartLevel(1);
  // Half a second falls inside the first search, before any move can be pointed at.
  RunFor(0.5);
  PressBoard();
  RunFor(5);
  EXPECT_FALSE(OverlayShown());
  // Either outcome will do: the manager is gone, or it counts the tutorial as shown.
  EXPECT_TRUE(Manager() == nullptr || Manager()->showed);
}

TEST_F(TutorialTest, OtherLevelsHaveNoTutorial) {
  StartLevel(2);
  RunFor(5);
  EXPECT_FALSE(OverlayShown());
  ASSERT_NE(Manager(), nullptr);
  EXPECT_FALSE(Manager()->showed);  // still waiting for level 1
}

TEST_F(TutorialTest, TheHandSweepsFromBelowThePieceToMoveInTheMovesDirection) {
  StartLevel(1);
  RunFor(3.5);
  ASSERT_TRUE(OverlayShown());
  engine::GameObject* hand = Manager()->tutorial->transform().Find("Hand");
  ASSERT_NE(hand, nullptr);
  const engine::Vector3 piece = AI::THIS->tipItem->transform().position();
  const engine::Vector3 dir = AI::THIS->vDirection;
  // The sums below need a unit direction: only then is the dot product the distance along the move
  // and the cross product the distance off it.
  ASSERT_FLOAT_EQ(dir.magnitude(), 1);
  const engine::Vector2 start = (piece + HandTutorial::kOffset).xy();
  // Over two sweeps the hand stays on the segment from the start one unit along the move,
  // and it goes most of the way along it.
  float furthest = 0;
  for (int i = 0; i < 40; ++i) {
    RunFor(0.05);
    const engine::Vector2 at = hand->transform().position().xy() - start;
    // With dir (1, 0) and the hand at (0.4, 0.1) from the start, along is 0.4 and across is -0.1,
    // which would fail.
    const float along = at.x * dir.x + at.y * dir.y;
    const float across = at.x * dir.y - at.y * dir.x;
    EXPECT_NEAR(across, 0, 1e-3) << "sample " << i;
    EXPECT_GE(along, -1e-3f);
    EXPECT_LE(along, 1 + 1e-3f);
    furthest = std::max(furthest, along);
  }
  // A hand that never left the start would pass every check in the loop; this one makes it move.
  EXPECT_GT(furthest, 0.9f);
}

TEST(BackgroundPicture, OnePicturePerGroupOfTwentyLevels) {
  Background b;
  for (int i = 0; i < 10; ++i) b.pictures.push_back("p" + std::to_string(i));
  // The pairs sit on both sides of each step: (20 - 1) / 20 is 0 and (21 - 1) / 20 is 1. Level 260
  // would give 12, past the ten pictures, and must stay at the last, 9.
  const std::pair<int, int> cases[] = {{1, 0}, {20, 0}, {21, 1}, {40, 1}, {41, 2}, {199, 9}, {200, 9}, {260, 9}};
  for (auto [level, picture] : cases) EXPECT_EQ(b.PictureIndex(level), picture) << "level " << level;
}

class BackgroundTest : public TutorialTest {};

TEST_F(BackgroundTest, TheGameShowsThePictureOfTheLevelsRegion) {
  // Level 21 straight after start-up: the picture follows the level being loaded.
  PutLevel(21, SampleLevel(1));
  // Both levels get the board of sample 1, so only the level number can account for a different
  // picture.
  PutLevel(200, SampleLevel(1));
  StartLevel(21);
  engine::GameObject* background = E().Find("Background");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->GetComponent<engine::SpriteRenderer>()->sprite, "bg_forest");
  E().settings().SetInt("OpenLevel", 200);
  E().settings().SetInt("OpenLevelTest", 200);
  // The second level is prepared in the running game, without another LoadGame, so the same
  // background object has to change its sprite.
  LM().SetGameStatus(GameState::PrepareGame);
  ASSERT_TRUE(RunUntilPlayable(E(), 10));
  EXPECT_EQ(background->GetComponent<engine::SpriteRenderer>()->sprite, "bg_castle");
}
