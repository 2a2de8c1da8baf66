// The goal badge of a level button: which picture a level's file asks for, and when it shows.
#include <string>

#include "game/level_manager.h"
#include "meta/map_target_icon.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "support/test_support.h"

TEST(MapTargetIconGoal, ReadsTheModeAndTheFirstLimitValueAsTheLoaderDoes) {
  struct Case {
    const char* text;
    Target tar;
    LIMIT limit;
  };
  // Every case starts from COLLECT on moves, so an unchanged value shows.
  const Case cases[] = {
      {"MODE 2\nSIZE 8/8\nLIMIT 0/25\n", Target::INGREDIENT, LIMIT::MOVES},
      {"LIMIT 1/60\nMODE 3\n", Target::BLOCKS, LIMIT::TIME},
      {"MODE0\nLIMIT1/60", Target::SCORE, LIMIT::TIME},              // no blank needed
      {"MODE 0\r\nLIMIT 1/90\r\n", Target::SCORE, LIMIT::TIME},      // CR-LF lines
      {"\xEF\xBB\xBFMODE 3\nLIMIT 1/90", Target::BLOCKS, LIMIT::TIME},  // a byte-order mark first
      {"LIMIT //1/90", Target::COLLECT, LIMIT::TIME},                // empty pieces dropped
      {"COLOR LIMIT 1\nMODE 3", Target::BLOCKS, LIMIT::MOVES},       // the colour count is no limit
      {"SIZE 9/9\n 11 MODE 3\n", Target::COLLECT, LIMIT::MOVES},     // keywords only at a line's start
      {"MODE 7\nLIMIT 2/30", Target::COLLECT, LIMIT::MOVES},         // no such goal or limit kind
      {"MODE -1\nLIMITS 1/60\nMODE x", Target::COLLECT, LIMIT::MOVES},
      {"MODE 1\nMODE 3\nLIMIT 1/5\nLIMIT 0/5", Target::BLOCKS, LIMIT::MOVES},  // the last line wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Target tar = Target::COLLECT;
    LIMIT limit = LIMIT::MOVES;
    ReadLevelGoal(c.text, tar, limit);
    EXPECT_EQ(tar, c.tar);
    EXPECT_EQ(limit, c.limit);
  }
}

class MapTargetIconTest : public GameTest {
 protected:
  engine::Image* IconOf(int level) {
    engine::GameObject* button = E().Find("Level" + std::to_string(level));
    engine::GameObject* o = button ? button->transform().Find("TargetIcon") : nullptr;
    return o ? o->GetComponent<engine::Image>() : nullptr;
  }
};

TEST_F(MapTargetIconTest, ShowsTheGoalOrTheClockATenthOfASecondAfterTheMapShows) {
  PutLevel(1, "MODE 3\nSIZE 8/8\nLIMIT 0/30\n");
  PutLevel(2, "MODE 1\nSIZE 8/8\nLIMIT 1/90\n");
  PutLevel(3, "MODE 2\nSIZE 8/8\nLIMIT 0/30\n");
  LoadGame();
  for (int level : {1, 2, 3}) {
    ASSERT_NE(IconOf(level), nullptr);
    EXPECT_FALSE(IconOf(level)->enabled()) << "level " << level << " shows before its wait";
  }
  RunFor(0.06);
  EXPECT_FALSE(IconOf(1)->enabled()) << "shown before 0.1 s";
  RunFor(0.06);
  EXPECT_TRUE(IconOf(1)->enabled());
  EXPECT_EQ(IconOf(1)->sprite, "map_goal_blocks");
  EXPECT_EQ(IconOf(2)->sprite, "map_goal_time");
  EXPECT_EQ(IconOf(3)->sprite, "map_goal_ingredient");
  EXPECT_FALSE(IconOf(9)->enabled()) << "a level without a file shows no goal";

  // The file changes between two showings of the map; a file gone leaves the badge as it was.
  const std::string level4 = IconOf(4)->sprite;
  EXPECT_FALSE(level4.empty());
  PutLevel(1, "MODE 0\nSIZE 8/8\nLIMIT 0/30\n");
  E().resources.MapFolder("Levels", dir_.path() + "/no-levels");
  LM().EnableMap(true);
  RunFor(0.12);
  EXPECT_EQ(IconOf(1)->sprite, "map_goal_score");
  EXPECT_TRUE(IconOf(4)->enabled());
  EXPECT_EQ(IconOf(4)->sprite, level4);
}
