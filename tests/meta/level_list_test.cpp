// The plain level list of the map state: which levels open, and what a tap and a drag on it do.
#include <string>
#include <vector>

#include "game/level_manager.h"
#include "meta/level_list.h"
#include "meta/levels_map.h"
#include "meta/stored_keys.h"
#include "platform/ui.h"
#include "support/test_support.h"

// Star counts go into the settings and reach the list through LoadGame or EnableMap; the tests
// then check which buttons answer. Taps and drags are queued as pointer input at a button's drawn
// centre, so they take the same path as a finger. A listener on LevelSelected records the level
// number and whether the pointer was over the interface at that moment. Those two vectors grow
// together, so one index refers to the same tap in both.
class LevelListTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    token_ = LevelsMap::LevelSelected.Add([this](const LevelReachedEventArgs& args) {
      selected_.push_back(args.Number);
      overInterface_.push_back(E().input.IsPointerOverUI());
    });
  }
  void TearDown() override {
    // The event is shared by all tests and the listener captures this, so it must go before the
    // fixture does; otherwise a tap in a later test would call into a destroyed object.
    LevelsMap::LevelSelected.Remove(token_);
    GameTest::TearDown();
  }
  engine::Button* ButtonOf(int level) {
    engine::GameObject* o = E().Find("Level" + std::to_string(level));
    return o ? o->GetComponent<engine::Button>() : nullptr;
  }
  // The level's button must exist at the time of the call, since the result of ButtonOf is used
  // without a null check.
  engine::Vector2 CentreOf(int level) {
    const engine::Rect r = ButtonOf(level)->ScreenRect(E().screenSize());
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void Tap(engine::Vector2 at) {
    E().input.QueuePointerDown(at);
    RunFrames(1);
    E().input.QueuePointerUp(at);
    RunFrames(1);
  }
  std::vector<int> selected_;
  std::vector<bool> overInterface_;
  int token_ = 0;
};

TEST_F(LevelListTest, ALevelOpensOnceTheOneBeforeHasAStar) {
  // Level 5 has a star but level 4 has none: 6 opens, 5 stays locked (each asks only its predecessor).
  E().settings().SetInt(StoredKeys::LevelStars(1), 3);
  E().settings().SetInt(StoredKeys::LevelStars(2), 1);
  E().settings().SetInt(StoredKeys::LevelStars(5), 1);
  LoadGame();
  const std::vector<std::pair<int, bool>> open = {{1, true}, {2, true}, {3, true}, {4, false},
                                                  {5, false}, {6, true}, {7, false}};
  for (auto [level, expected] : open) {
    SCOPED_TRACE("level " + std::to_string(level));
    EXPECT_EQ(IsLevelLocked(level), !expected);
    ASSERT_NE(ButtonOf(level), nullptr);
    EXPECT_EQ(ButtonOf(level)->interactable, expected);
  }
  // The list reads the stars again each time the map is shown.
  E().settings().SetInt(StoredKeys::LevelStars(3), 2);
  LM().EnableMap(true);
  EXPECT_TRUE(ButtonOf(4)->interactable);
}

TEST_F(LevelListTest, ATapOnAnOpenLevelSelectsIt) {
  E().settings().SetInt(StoredKeys::LevelStars(1), 1);
  LoadGame();
  Tap(CentreOf(2));
  Tap(CentreOf(3));  // locked: no event
  ASSERT_EQ(selected_, (std::vector<int>{2}));
  EXPECT_FALSE(overInterface_[0]) << "a tap on the list is a tap on the map, not on the interface";
}

TEST_F(LevelListTest, ADragScrollsTheListInsteadOfSelecting) {
  LoadGame();
  LevelList* list = E().FindObjectOfType<LevelList>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->scroll(), 0) << "the first row is at the top with only level 1 open";
  EXPECT_EQ(E().Find("Level60"), nullptr) << "rows below the list's area are hidden";
  const engine::Vector2 from = CentreOf(1);
  E().input.QueuePointerDown(from);
  RunFrames(1);
  for (int i = 1; i <= 10; ++i) {
    // The pointer moves 60 further each frame, from 60 to 600 away from the press; the release
    // below is at the last of these points and adds no movement.
    E().input.QueuePointerMove({from.x, from.y + 60.0f * static_cast<float>(i)});
    RunFrames(1);
  }
  E().input.QueuePointerUp({from.x, from.y + 600});
  RunFrames(2);
  EXPECT_TRUE(selected_.empty()) << "a drag that began on level 1 does not select it";
  EXPECT_GT(list->scroll(), 0);
  // Back on the map later, the list shows the highest open level again.
  E().settings().SetInt(StoredKeys::LevelStars(1), 1);
  // Levels 1 to 59 now have a star and 60 has none, so 60 is the highest level whose predecessor
  // is done.
  for (int level = 2; level < 60; ++level) E().settings().SetInt(StoredKeys::LevelStars(level), 1);
  LM().EnableMap(true);
  ASSERT_NE(E().Find("Level60"), nullptr) << "the list scrolls to the highest open level";
  Tap(CentreOf(60));
  EXPECT_EQ(selected_, (std::vector<int>{60}));
}
