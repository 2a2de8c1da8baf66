// The level map: which levels open, where the figure stands, the stars, and the view.
#include <string>
#include <vector>

#include "game/level_manager.h"
#include "meta/map_camera.h"
#include "platform/camera.h"
#include "meta/levels_map.h"
#include "meta/stored_keys.h"
#include "platform/ui.h"
#include "support/test_support.h"

// Loads the map and checks how stored stars become locks, star pictures and the place of the
// figure, and how the view answers the pointer. LevelSelected fires on a tap and is recorded by
// the fixture; LevelReached comes later, when the figure has walked to its goal. Stars written
// straight to the settings show up after LoadGame or EnableMap. The view tests use the MapCamera
// that sits on the main camera's object and compare its position with its bounds.
class LevelsMapTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    token_ = LevelsMap::LevelSelected.Add([this](const LevelReachedEventArgs& args) {
      selected_.push_back(args.Number);
      // This has to be asked inside the handler, while the tap is being dealt with; frames later
      // the input state may be different.
      overInterface_.push_back(E().input.IsPointerOverUI());
    });
  }
  void TearDown() override {
    // The listener holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    LevelsMap::LevelSelected.Remove(token_);
    GameTest::TearDown();
  }
  engine::Button* ButtonOf(int level) {
    engine::GameObject* o = E().Find("Level" + std::to_string(level));
    return o ? o->GetComponent<engine::Button>() : nullptr;
  }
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
  MapLevel* LevelOf(int level) {
    engine::GameObject* o = E().Find("Level" + std::to_string(level));
    return o ? o->GetComponent<MapLevel>() : nullptr;
  }
  MapCamera* Cam() { return engine::Camera::main()->gameObject()->GetComponent<MapCamera>(); }
  std::vector<int> selected_;
  std::vector<bool> overInterface_;
  int token_ = 0;
};


TEST_F(LevelsMapTest, LocksAndTheFiguresPlaceFollowTheStoredStars) {
  LoadGame();
  LevelsMap* map = LevelsMap::Instance;
  ASSERT_NE(map, nullptr);
  // No stars at all: level 1 alone is open and the figure stands on it.
  EXPECT_FALSE(LevelOf(1)->IsLocked);
  EXPECT_TRUE(LevelOf(2)->IsLocked);
  EXPECT_TRUE(LevelOf(200)->IsLocked);
  ASSERT_NE(map->CharacterLevel.get(), nullptr);
  EXPECT_EQ(map->CharacterLevel->Number, 1);

  // One star on level 5 with none on level 4 opens 6 but leaves 5 locked.
  E().settings().SetInt(StoredKeys::LevelStars(5), 1);
  LM().EnableMap(true);
  // Level 1 is open without any star, 2 is locked because 1 has none, and 5 stays locked in spite
  // of its own star. Level 6 opens through the star on 5, and 7 is locked because 6 has none.
  const std::vector<std::pair<int, bool>> locked = {{1, false}, {2, true}, {5, true}, {6, false}, {7, true}};
  for (auto [level, expected] : locked) {
    SCOPED_TRACE("level " + std::to_string(level));
    EXPECT_EQ(LevelsMap::IsLevelLocked(level), expected);
    EXPECT_EQ(LevelOf(level)->IsLocked, expected);
    EXPECT_EQ(LevelOf(level)->Lock->gameObject()->activeSelf(), expected);
  }
  // The figure stands on the highest open level, even though levels 2 to 5 before it are locked.
  EXPECT_EQ(map->CharacterLevel->Number, 6);
  const engine::Vector3 at = map->WaypointsMover->transform().position();
  EXPECT_NEAR(at.x, LevelOf(6)->PathPivot.x, 1e-4);
  EXPECT_NEAR(at.y, LevelOf(6)->PathPivot.y, 1e-4);
}

TEST_F(LevelsMapTest, TapsSelectOpenLevelsAndTheFigureWalksThere) {
  // Stars on 1 and 2 open the levels up to 3, so the figure starts on 3 and the tap on 2 makes it
  // walk back.
  E().settings().SetInt(StoredKeys::LevelStars(1), 1);
  E().settings().SetInt(StoredKeys::LevelStars(2), 1);
  LoadGame();
  LevelsMap* map = LevelsMap::Instance;
  int reached = 0;
  const int token = LevelsMap::LevelReached.Add([&](const LevelReachedEventArgs& a) { reached = a.Number; });
  Tap(CentreOf(4));  // locked: no event, no walk
  Tap(CentreOf(2));
  EXPECT_EQ(selected_, (std::vector<int>{2}));
  EXPECT_FALSE(overInterface_[0]) << "a tap on the map is not a tap on the interface";
  // The walk takes time, so LevelReached and the new CharacterLevel are checked only after these
  // frames.
  RunFrames(120);
  LevelsMap::LevelReached.Remove(token);
  EXPECT_EQ(reached, 2);
  EXPECT_EQ(map->CharacterLevel->Number, 2);
}

TEST_F(LevelsMapTest, StarsShowInEitherStyle) {
  LoadGame();
  LevelsMap* map = LevelsMap::Instance;
  MapLevel* level = LevelOf(1);
  auto shown = [](const engine::Ref<engine::Image>& i) { return i->gameObject()->activeSelf(); };
  for (int stars = 0; stars <= 3; ++stars) {
    SCOPED_TRACE("stars " + std::to_string(stars));
    map->StarsType = StarsType::Separated;
    // Setting StarsType changes nothing on the level by itself; UpdateState applies the style
    // together with the star count.
    level->UpdateState(stars, false);
    EXPECT_TRUE(level->StarsHoster->activeSelf());
    EXPECT_FALSE(level->SolidStarsHoster->activeSelf());
    // Separate stars add up: a count of 2 lights Star1 and Star2.
    EXPECT_EQ(shown(level->Star1), stars > 0);
    EXPECT_EQ(shown(level->Star2), stars > 1);
    EXPECT_EQ(shown(level->Star3), stars > 2);
    map->StarsType = StarsType::Solid;
    level->UpdateState(stars, false);
    EXPECT_TRUE(level->SolidStarsHoster->activeSelf());
    EXPECT_FALSE(level->StarsHoster->activeSelf());
    // The solid style has a whole picture for each count from 0 to 3, and exactly one may show: a
    // count of 2 shows only picture 2.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(level->SolidStars[i]), i == stars) << "picture " << i;
  }
}

TEST_F(LevelsMapTest, CompletingKeepsTheBestAndRefusesBadRequests) {
  LoadGame();
  LevelsMap::CompleteLevel(3, 2);  // locked
  LevelsMap::CompleteLevel(1, 4);  // not a star count
  EXPECT_EQ(E().settings().GetInt(StoredKeys::LevelStars(3), 0), 0);
  EXPECT_EQ(E().settings().GetInt(StoredKeys::LevelStars(1), 0), 0);
  LevelsMap::CompleteLevel(1, 3);
  LevelsMap::CompleteLevel(1);
  EXPECT_EQ(E().settings().GetInt(StoredKeys::LevelStars(1), 0), 3) << "a worse result keeps the best";
  // The map is not enabled again in between, so CompleteLevel has to refresh the locks itself, and
  // so does ClearAllProgress below.
  EXPECT_FALSE(LevelOf(2)->IsLocked);
  LevelsMap::ClearAllProgress();
  // Clearing removes the key altogether; a stored 0 would fail this check.
  EXPECT_FALSE(E().settings().HasKey(StoredKeys::LevelStars(1)));
  EXPECT_TRUE(LevelOf(2)->IsLocked);
}

TEST_F(LevelsMapTest, TheViewStaysOnTheMapAndGlidesToAStop) {
  LoadGame();
  MapCamera* cam = Cam();
  ASSERT_NE(cam, nullptr);
  // The orthographic size is half the height of the view, so the camera's centre must stay at
  // least h away from the lower and upper edge of the bounds.
  const float h = engine::Camera::main()->orthographicSize;
  cam->SetPosition({50, -50});
  const engine::Vector3 low = cam->transform().position();
  EXPECT_NEAR(low.y, cam->Bounds.y + h, 1e-4);
  EXPECT_LT(low.x, 50);
  cam->SetPosition({0, 1e6f});
  EXPECT_NEAR(cam->transform().position().y, cam->Bounds.y + cam->Bounds.h - h, 1e-3);
  // Bounds narrower than the view: the upper limit, applied last, wins.
  const engine::Rect wide = cam->Bounds;
  cam->Bounds = {-0.5f, 0, 1, 2 * h + 1};
  cam->SetPosition({3, 0});
  // The bounds end at x = 0.5, and half the view's width is h times the screen's width divided by
  // its height. The upper limit for the centre is therefore 0.5 minus that half width.
  EXPECT_NEAR(cam->transform().position().x, 0.5f - h * E().screenSize().x / E().screenSize().y, 1e-4);
  // The real bounds are put back because the flick below starts at y = 40 and needs room to glide.
  cam->Bounds = wide;

  // A flick upwards: the view keeps moving after the finger lifts, slower each frame, then stops.
  cam->SetPosition({0, 40});
  const engine::Vector2 at = {E().screenSize().x / 2, E().screenSize().y / 2};
  E().input.QueuePointerDown(at);
  RunFrames(1);
  E().input.QueuePointerMove({at.x, at.y - 60});
  RunFrames(1);
  const float released = cam->transform().position().y;
  EXPECT_GT(released, 40) << "dragging the map down moves the view up";
  // The finger lifts where it last was, so any movement after this comes from the glide and not
  // from the drag.
  E().input.QueuePointerUp({at.x, at.y - 60});
  RunFrames(1);
  const float y1 = cam->transform().position().y;
  RunFrames(1);
  const float y2 = cam->transform().position().y;
  RunFrames(1);
  const float y3 = cam->transform().position().y;
  EXPECT_GT(y2, y1);
  EXPECT_GT(y3, y2);
  EXPECT_LT(y3 - y2, y2 - y1) << "each glide step is shorter";
  // After 240 frames the glide must be over; ten more frames may not move the view noticeably.
  RunFrames(240);
  const float rest = cam->transform().position().y;
  RunFrames(10);
  EXPECT_NEAR(cam->transform().position().y, rest, 1e-3);
  EXPECT_TRUE(selected_.empty()) << "a drag is no tap";
}

TEST_F(LevelsMapTest, TheWheelScrollsTheViewAsItScrollsAPageAndStopsAtTheEnds) {
  LoadGame();
  MapCamera* cam = Cam();
  const float h = engine::Camera::main()->orthographicSize;
  const engine::Vector2 middle = {E().screenSize().x / 2, E().screenSize().y / 2};
  // The wheel acts on what lies under the pointer, so the pointer is first put over the map.
  E().input.QueuePointerMove(middle);
  cam->SetPosition({0, 40});
  cam->deltaV = {0, 300};  // a glide under way stops at the first notch
  auto roll = [&](float notches) {
    E().input.QueueWheel({0, notches});
    RunFrames(1);
    return cam->transform().position().y;
  };
  // One notch moves the view by the share wheelStep of its full height, which is 2 * h.
  const float step = cam->wheelStep * 2 * h;
  EXPECT_NEAR(roll(1), 40 + step, 1e-4) << "rolled up, the view moves up the map";
  // The rolls add up: one notch up and three down end two steps below 40, and the half notch up
  // that follows leaves one and a half.
  EXPECT_NEAR(roll(-3), 40 - 2 * step, 1e-4);
  EXPECT_NEAR(roll(0.5f), 40 - 1.5f * step, 1e-4);
  RunFrames(5);
  EXPECT_NEAR(cam->transform().position().y, 40 - 1.5f * step, 1e-4) << "no glide after a notch";
  EXPECT_NEAR(roll(-1000), cam->Bounds.y + h, 1e-4);
  EXPECT_NEAR(roll(1e4f), cam->Bounds.y + cam->Bounds.h - h, 1e-3);

  // A window over the map takes the wheel: the map behind it stays.
  auto* window = E().CreateObject("Window");
  window->AddComponent<engine::Canvas>()->sortingOrder = 5;
  // The image is large enough to cover the pointer in the middle of the screen.
  window->AddComponent<engine::Image>()->size = {2000, 3000};
  RunFrames(1);
  // The last roll left the view at the upper end, so a roll downwards would have room to move it
  // if the window did not take the wheel.
  const float covered = cam->transform().position().y;
  EXPECT_NEAR(roll(-5), covered, 1e-4);
}
