// The plainer level button: opened by the map's padlock rule, lit by its own stars.
#include <string>

#include "meta/levels_map.h"
#include "meta/map_level_button.h"
#include "meta/stored_keys.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "support/test_support.h"

using engine::GameObject;

class LevelButtonTest : public EngineTest {
 protected:
  // A button as a scene would hold it: hidden label, padlock shown, three hidden stars.
  Level* Build(int number) {
    root_ = E().CreateObject("Level" + std::to_string(number));
    root_->AddComponent<engine::Canvas>();
    auto* level = root_->AddComponent<Level>();
    level->number = number;
    auto* label = E().CreateObject("Label", root_, false)->AddComponent<engine::TextLabel>();
    level->label = label;
    level->lockimage = E().CreateObject("Lock", root_)->AddComponent<engine::Image>();
    for (int i = 1; i <= 3; ++i) E().CreateObject("Star" + std::to_string(i), root_, false);
    return level;
  }
  bool Shown(const std::string& child) { return root_->transform().Find(child)->activeSelf(); }
  GameObject* root_ = nullptr;
};

TEST_F(LevelButtonTest, OpensByTheMapsRuleAndLightsItsStars) {
  struct Case {
    int number, scoreBefore, starsBefore, stars;
    bool open;
    int lit;
  };
  const Case cases[] = {
      {1, 0, 0, 0, true, 0},      // nothing before the first level
      {5, 0, 0, 0, false, 0},
      {5, 0, 0, 1, false, 1},     // the stars show whatever the lock says
      {5, 1200, 0, 0, false, 0},  // a score without a star opens nothing, as on the map
      {5, 1200, 2, 2, true, 2},
      {7, 1, 1, 3, true, 3},
      {7, 500, 3, 9, true, 3},    // a damaged count lights the stars there are
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.number) + ", score before " + std::to_string(c.scoreBefore) +
                 ", stars before " + std::to_string(c.starsBefore) + ", stars " + std::to_string(c.stars));
    E().settings().SetInt(StoredKeys::LevelScore(c.number - 1), c.scoreBefore);
    E().settings().SetInt(StoredKeys::LevelStars(c.number - 1), c.starsBefore);
    E().settings().SetInt(StoredKeys::LevelStars(c.number), c.stars);
    Level* level = Build(c.number);
    RunFrames(1);
    EXPECT_EQ(Shown("Lock"), !c.open);
    EXPECT_EQ(Shown("Label"), c.open);
    EXPECT_EQ(level->label->text, c.open ? std::to_string(c.number) : "");
    EXPECT_EQ(LevelsMap::IsLevelLocked(c.number), !c.open) << "the one rule the map's buttons follow too";
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Shown("Star" + std::to_string(i)), i <= c.lit) << "Star" << i;
    E().Destroy(root_);
    RunFrames(1);
  }
}
