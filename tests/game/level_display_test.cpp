// The display around the board: what each counter reads, the limit's
// warnings, the caption, and a layout where nothing overlaps on any phone shape.
#include "support/profile_edit.h"
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/square.h"
#include "game/level_display.h"
#include "game/level_manager.h"
#include "meta/init_script.h"
#include "platform/camera.h"
#include "platform/ui.h"
#include "support/test_support.h"

namespace {

// Sets game values by hand, runs frames, and reads back the text, colour, scale and sounds the
// display produces. Most counters live for one frame on a fresh object whose name picks the value,
// while the limit counter is kept between calls because its warning depends on what it showed
// before; a test sets limitType before it calls LimitAt. The layout suite further down starts six
// levels on each screen shape and compares the screen rectangles of what is shown with each other
// and with the board's edges.
class LevelDisplayTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadGame();
  }
  /// A counter of its own on an active object, run for one frame.
  std::string Show(const std::string& name) {
    auto* o = E().CreateObject(name);
    auto* label = o->AddComponent<engine::TextLabel>();
    // A marker that survives the frame when the counter has no value for its name, as the
    // "Nothing" row expects.
    label->text = "untouched";
    o->AddComponent<Counter_>()->txt = label;
    RunFrames(1);
    // Copied before the object is destroyed, since the label belongs to it.
    std::string text = label->text;
    E().Destroy(o);
    return text;
  }
  // Made on first use and then reused, so that one test can follow the same counter through
  // several limits.
  engine::TextLabel* LimitCounter() {
    if (!limit_) {
      auto* o = E().CreateObject("Limit");
      limit_ = o->AddComponent<engine::TextLabel>();
      o->AddComponent<Counter_>()->txt = limit_;
    }
    return limit_;
  }
  /// The limit counter after one frame at `limit` in `state`; the clips played in it.
  std::vector<std::string> LimitAt(int limit, GameState state = GameState::Playing) {
    LimitCounter();
    LM().Limit = limit;
    LM().GameStatus = state;
    // Clearing just before the frame leaves only this frame's sounds to collect.
    E().audio().ClearHistory();
    RunFrames(1);
    std::vector<std::string> clips;
    for (const auto& ev : E().audio().history())
      if (ev.clip == "alert" || ev.clip == "timeOut") clips.push_back(ev.clip);
    return clips;
  }
  // The red channel is matched within a narrow band, as exact equality would be brittle for a
  // fraction stored as a float.
  bool Red() const { return limit_->color.r > 0.84f && limit_->color.r < 0.85f && limit_->color.g == 0; }
  bool White() const { return limit_->color.r == 1 && limit_->color.g == 1 && limit_->color.b == 1; }
  engine::TextLabel* limit_ = nullptr;
};

using Clips = std::vector<std::string>;

TEST_F(LevelDisplayTest, EachCounterWritesTheValueOfItsName) {
  LevelManager::Score = 1234;
  LM().TargetBlocks = 17;
  LM().ingrCountTarget = {8, 3};
  LM().targetScore = 5000;
  EditProfile([&](::Profile& p) { p.gems = 42; });
  E().settings().SetInt("OpenLevel", 12);
  E().settings().SetInt("Score12", 7300);
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"Score", "1234"},        {"BestScore", "Best score:7300"}, {"TargetBlocks", "17"},
      {"TargetIngr1", "8"},     {"TargetIngr2", "3"},             {"TargetScore", "5000"},
      {"Gems", "42"},           {"Lifes", std::to_string(InitScript::Instance->GetLife())},
      {"Level", "Level 12"},    {"Nothing", "untouched"},
  };
  for (const auto& c : cases) EXPECT_EQ(Show(c.name), c.text) << c.name;
  E().settings().SetInt("OpenLevel", 13);
  EXPECT_EQ(Show("BestScore"), "Best score:0") << "a level never won";
}

TEST_F(LevelDisplayTest, TheGoalTextFollowsTheGoalAndFillsInTheScore) {
  // One text for each goal, in the order score, blocks, ingredients, collect. The first has the
  // placeholder twice to show that each occurrence is filled in, not just the first.
  LM().targetDiscriptions = {"Get %n points, %n!", "Blocks", "Ingredients", "Pieces"};
  LM().targetScore = 3000;
  const struct {
    Target target;
    const char* text;
  } cases[] = {{Target::SCORE, "Get 3000 points, 3000!"},
               {Target::BLOCKS, "Blocks"},
               {Target::INGREDIENT, "Ingredients"},
               {Target::COLLECT, "Pieces"}};
  for (const auto& c : cases) {
    LM().target = c.target;
    EXPECT_EQ(Show("TargetDescription1"), c.text) << static_cast<int>(c.target);
  }
  // With no placeholder the text must come through unchanged.
  LM().targetDiscriptions[0] = "Score big";
  LM().target = Target::SCORE;
  EXPECT_EQ(Show("TargetDescription1"), "Score big");
}

TEST_F(LevelDisplayTest, TheMovesTurnRedBelowSixAndSoundOnceEachTimeTheyDrop) {
  LM().limitType = LIMIT::MOVES;
  EXPECT_EQ(LimitAt(6), Clips{});
  EXPECT_EQ(limit_->text, "6");
  EXPECT_TRUE(White());
  EXPECT_EQ(limit_->scale, 1);
  EXPECT_EQ(LimitAt(5), Clips{"alert"});
  EXPECT_EQ(limit_->text, "5");
  EXPECT_TRUE(Red());
  // The warning belongs to the crossing from 6 to 5, so 4 and 3 are silent. Only a count back
  // above the threshold, like the 8 below, makes the next drop sound again.
  EXPECT_EQ(LimitAt(4), Clips{});
  EXPECT_EQ(LimitAt(3), Clips{});
  EXPECT_EQ(LimitAt(8), Clips{}) << "a continue lifts them";
  EXPECT_TRUE(White());
  EXPECT_EQ(LimitAt(5), Clips{"alert"}) << "the next drop warns again";

  // Paused: red at once, the sound waits for play.
  LimitAt(9);
  // The 9 just before rearmed the warning, so a sound is due at 4. The pause holds it back, and
  // the next playing frame gives it although the count is still 4.
  EXPECT_EQ(LimitAt(4, GameState::Pause), Clips{});
  EXPECT_TRUE(Red());
  EXPECT_EQ(LimitAt(4), Clips{"alert"});

  // Hidden and shown again: the warning starts over.
  limit_->gameObject()->SetActive(false);
  limit_->gameObject()->SetActive(true);
  // The count is the same 4 that has just sounded, so only the hiding can explain a second alert.
  EXPECT_EQ(LimitAt(4), Clips{"alert"});
}

TEST_F(LevelDisplayTest, ATimeLimitIsAClockThatWarnsFromThirtySecondsEveryThirtySeconds) {
  const struct {
    int seconds;
    const char* text;
  } clocks[] = {{90, "01:30"}, {75, "01:15"}, {31, "00:31"}, {9, "00:09"}, {0, "00:00"}, {6000, "100:00"}};
  // Minutes and seconds are padded to two digits: 75 is 1 minute and 15 seconds, "01:15". Minutes
  // are not turned into hours, so 6000 reads "100:00".
  for (const auto& c : clocks) EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;

  LM().limitType = LIMIT::TIME;
  RunFor(31);  // the game clock past the first warning's wait
  EXPECT_EQ(LimitAt(31), Clips{});
  EXPECT_EQ(limit_->text, "00:31");
  EXPECT_FLOAT_EQ(limit_->scale, Counter_::kClockScale);
  EXPECT_TRUE(White());
  EXPECT_EQ(LimitAt(30), Clips{"timeOut"});
  EXPECT_TRUE(Red());
  EXPECT_EQ(LimitAt(29), Clips{}) << "not again within 30 s";
  // The game clock moves on while the counter waits unseen by the warning (paused).
  LM().GameStatus = GameState::Pause;
  // The warning sounded at 30. These 29 s and the few single frames stay short of the 30 s gap, so
  // the frame at 20 is silent; the further 1.5 s below pass it, and the frame at 19 sounds.
  RunFor(29);
  EXPECT_EQ(LimitAt(20), Clips{});
  LM().GameStatus = GameState::Pause;
  RunFor(1.5);
  EXPECT_EQ(LimitAt(19), Clips{"timeOut"});

  EXPECT_EQ(LimitAt(20, GameState::Pause), Clips{});
  EXPECT_TRUE(White()) << "paused, the clock is white";
  // The same 20 turns red once play goes on, so the white above came from the pause and not from
  // the number.
  LimitAt(20);
  EXPECT_TRUE(Red());
}

TEST_F(LevelDisplayTest, TheCaptionReadsTimerOnATimeLevelAndMovesOtherwise) {
  auto* o = E().CreateObject("Caption");
  auto* label = o->AddComponent<engine::TextLabel>();
  o->AddComponent<MovesLabel>();
  LM().limitType = LIMIT::TIME;
  // Raised by hand, because the caption is written in answer to this event and not from frame to
  // frame.
  LevelManager::OnLevelLoaded.Raise();
  EXPECT_EQ(label->text, "Timer");
  LM().limitType = LIMIT::MOVES;
  LevelManager::OnLevelLoaded.Raise();
  EXPECT_EQ(label->text, "Moves");
  o->SetActive(false);
  // Changed while hidden, so that a caption still listening would switch to "Timer" and be caught.
  LM().limitType = LIMIT::TIME;
  LevelManager::OnLevelLoaded.Raise();
  EXPECT_EQ(label->text, "Moves") << "hidden, it no longer listens";
}

// ---- layout ---------------------------------------------------------------------

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  // If one box ends at 100 and the next starts at 99.6, then 99.6 + 0.5 is not below 100 and they
  // only touch. A start at 99 gives 99.5 and counts, provided the other axis overlaps too.
  constexpr float kTouch = 0.5f;  // edges that meet are not an overlap
  return a.x + kTouch < b.x + b.w && b.x + kTouch < a.x + a.w && a.y + kTouch < b.y + b.h && b.y + kTouch < a.y + a.h;
}

// The walk starts at the object itself, so an object is within itself.
bool Within(const engine::GameObject* o, const engine::GameObject* ancestor) {
  for (const engine::GameObject* p = o; p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}

// The booster button `o` is part of, when it is in the row below the board: its count
// badge and plus marker sit on its corner by design.
const engine::GameObject* BoosterButtonOf(const engine::GameObject* o) {
  // Climbs until the parent is the row, so the icon, badge and marker of one button all give the
  // same pointer and can be compared by it.
  for (const engine::GameObject* p = o; p && p->parent(); p = p->parent())
    if (p->parent()->name == "Boosters") return p;
  return nullptr;
}

// The parameter is the screen size; each shape listed at the end runs the whole test.
class LevelLayoutTest : public GameTest, public ::testing::WithParamInterface<engine::Vector2> {};

TEST_P(LevelLayoutTest, NothingOnTheDisplayOverlapsAndAllOfItStandsAboveTheBoard) {
  const engine::Vector2 screen = GetParam();
  Backend().SetScreenSize(screen);
  PutLevel(6, "MODE 0\nSIZE 9/10\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100/200/300\nCOLLECT SCORE 500\n" +
                  [] {
                    std::string rows;
                    for (int r = 0; r < 10; ++r) rows += "10 10 10 10 10 10 10 10 10\n";
                    return rows;
                  }());
  LoadGame();
  const engine::ObjRef lives = E().Find("ProfileBar");  // shown on the map
  ASSERT_TRUE(lives);
  // What the goal row shows for each level: the sample levels (score over blocks, which shows its
  // score: the blocks are not its goal; two colours of pieces, ingredients with blocks, blocks, two
  // colours with blocks on time) and a plain score level on the tallest board.
  const std::map<int, std::string> goalRow = {{1, "TargetScore "},           {2, "Circle1 Circle2 "},
                                              {3, "Circle1 Circle2 Blocks "}, {4, "Blocks "},
                                              {5, "Circle1 Circle2 Blocks "},   {6, "TargetScore "}};
  for (const auto& [level, row] : goalRow) {
    SCOPED_TRACE("level " + std::to_string(level));
    E().settings().SetInt("OpenLevel", level);
    LM().SetGameStatus(GameState::PrepareGame);
    for (int i = 0; i < 900 && LM().gameStatus() != GameState::Playing; ++i) RunFrames(1);
    ASSERT_EQ(LM().gameStatus(), GameState::Playing);
    RunFrames(2);

    engine::GameObject* canvas = LM().Level->transform().Find("Canvas");
    engine::GameObject* strip = canvas->transform().Find("TopStrip");
    std::string names;
    for (auto* c : canvas->children()) names += c->name + " ";
    ASSERT_TRUE(strip && strip->activeInHierarchy()) << names;
    struct Shown {
      engine::GameObject* o;
      engine::Rect r;
    };
    std::vector<Shown> shown;
    for (auto* ui : E().FindObjectsOfType<engine::UiElement>())
      if (ui->gameObject() != strip && Within(ui->gameObject(), canvas))
        shown.push_back({ui->gameObject(), ui->ScreenRect(screen)});
    ASSERT_GT(shown.size(), 8u);
    EXPECT_FALSE(lives->activeInHierarchy()) << "the map's lives bar stands over the strip";

    // Which goal icons show: two goals stand side by side, one goal alone.
    std::string goalIcons;
    for (const Shown& s : shown)
      if (s.o->name == "Blocks" || s.o->name.rfind("Circle", 0) == 0 || s.o->name == "TargetScore")
        goalIcons += s.o->name + " ";
    EXPECT_EQ(goalIcons, row);

    float lowest = screen.y;
    for (size_t i = 0; i < shown.size(); ++i) {
      const engine::Rect& a = shown[i].r;
      EXPECT_TRUE(a.x >= -0.5f && a.y >= -0.5f && a.x + a.w <= screen.x + 0.5f && a.y + a.h <= screen.y + 0.5f)
          << shown[i].o->name << " leaves the screen";
      if (!BoosterButtonOf(shown[i].o)) lowest = std::min(lowest, a.y);  // the row below the board aside
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const Shown &p = shown[i], &q = shown[j];
        if (Within(p.o, q.o) || Within(q.o, p.o)) continue;  // a part of what it sits on
        if (BoosterButtonOf(p.o) && BoosterButtonOf(p.o) == BoosterButtonOf(q.o)) continue;
        EXPECT_FALSE(Overlap(p.r, q.r)) << p.o->name << " and " << q.o->name;
      }
    }

    // The board's top edge: the top row's centre plus half a row.
    const engine::Camera* cam = engine::Camera::main();
    float top = -1e9f, bottom = 1e9f, left = 1e9f, right = -1e9f;
    for (const auto& sq : LM().squaresArray) {
      if (!sq) continue;
      const engine::Vector3 p = cam->WorldToScreenPoint(sq->gameObject()->transform().position());
      top = std::max(top, p.y), bottom = std::min(bottom, p.y), left = std::min(left, p.x), right = std::max(right, p.x);
    }
    const engine::Vector3 c00 = cam->WorldToScreenPoint(LM().GetSquare(0, 0)->gameObject()->transform().position());
    const engine::Vector3 c10 = cam->WorldToScreenPoint(LM().GetSquare(1, 0)->gameObject()->transform().position());
    const float half = std::abs(c10.x - c00.x) / 2;
    EXPECT_LE(top + half, lowest + 0.5f) << "the board reaches under the display";
    EXPECT_GE(left - half, -0.5f) << "the board leaves the screen";
    EXPECT_LE(right + half, screen.x + 0.5f) << "the board leaves the screen";
    EXPECT_GE(bottom - half, -0.5f) << "the board leaves the screen";
  }
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, LevelLayoutTest,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{1080, 1920},
                                           engine::Vector2{1080, 2520}, engine::Vector2{360, 800},
                                           engine::Vector2{768, 1024}),
                         [](const auto& shape) {
                           return std::to_string(static_cast<int>(shape.param.x)) + "x" +
                                  std::to_string(static_cast<int>(shape.param.y));
                         });

}  // namespace
