// Score, stars and the score bar: the stars lit with their sound, the bar's
// fill and marks, and the pool of floating numbers.
#include <string>
#include <vector>

#include "game/level_manager.h"
#include "platform/camera.h"
#include "platform/ui.h"
#include "rules/popup_score.h"
#include "rules/progress_bar_script.h"
#include "support/test_support.h"

// Awards points through LM().PopupScore and checks what follows from them: lit stars and their
// sounds, the fill and marks of the bar, and the floating numbers taken from a pool. SetUp loads
// the game, leaves the map and parses a level with thresholds 500/1000/1500, on which the expected
// values rest. The score adds up from call to call within a test, starting at zero, so the steps
// of a table depend on their order. Helpers read the results back from the bar's image, the audio
// history and the list of pooled numbers.
class ScoreTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadGame();
    LM().EnableMap(false);  // the in-game interface, with its bar, is shown
    // A failed ASSERT here ends SetUp, and the test body is then skipped, so no test runs with a
    // null bar_.
    ASSERT_NE(ProgressBarScript::Instance, nullptr);
    bar_ = ProgressBarScript::Instance;
    ASSERT_TRUE(LM().ProcessGameDataFromString("MODE 0\nSIZE 3/2\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 500/1000/1500"))
        << LM().lastLoadError.reason;
  }
  float Fill() { return bar_->gameObject()->GetComponent<engine::Image>()->fillAmount; }
  int StarSounds() {
    int n = 0;
    // Adds one for each matching event in the whole history, so the result is a running total and
    // not the sounds of the latest step.
    for (auto& ev : E().audio().history()) n += ev.clip == "getStarIngr";
    return n;
  }
  std::vector<PopUpScoreText*> Shown() {
    std::vector<PopUpScoreText*> out;
    // Hidden numbers stay in popTxtList for reuse; being active in the hierarchy is what marks one
    // as on screen.
    for (auto& p : LM().popTxtList)
      if (p && p->gameObject()->activeInHierarchy()) out.push_back(p.get());
    return out;
  }
  ProgressBarScript* bar_ = nullptr;
};

TEST_F(ScoreTest, StarsLightWithTheirSoundAsTheScorePassesEachThreshold) {
  struct Step {
    int gain;
    int stars;
    std::array<bool, 3> lit;
    int sounds;
  };
  // The totals reached are 400, 500, 900, 1600 and 1610. The last step crosses no threshold, so
  // lit stars must not sound again.
  const Step steps[] = {
      {400, 0, {false, false, false}, 0},
      {100, 1, {true, false, false}, 1},  // exactly the first threshold
      {400, 1, {true, false, false}, 1},
      {700, 3, {true, true, true}, 3},  // 900 to 1600: two stars at once, two sounds
      {10, 3, {true, true, true}, 3},
  };
  for (const Step& s : steps) {
    LM().PopupScore(s.gain, {}, 0);
    // Placed after the award, so a failure names the total that was just reached.
    SCOPED_TRACE("score " + std::to_string(LevelManager::Score));
    EXPECT_EQ(LM().stars, s.stars);
    EXPECT_EQ(LM().star1Anim->activeSelf(), s.lit[0]);
    EXPECT_EQ(LM().star2Anim->activeSelf(), s.lit[1]);
    EXPECT_EQ(LM().star3Anim->activeSelf(), s.lit[2]);
    EXPECT_EQ(StarSounds(), s.sounds);
  }
}

TEST_F(ScoreTest, TheBarFillsTowardTheThirdThresholdWithMarksAtTheOtherTwo) {
  // Whole percentages: 33 % and 66 % of the bar's width, centred on its object.
  const float w = bar_->gameObject()->GetComponent<engine::UiElement>()->size.x;
  EXPECT_FLOAT_EQ(bar_->stars[0]->transform().localPosition.x, w * 33 / 100.0f - w / 2);
  EXPECT_FLOAT_EQ(bar_->stars[1]->transform().localPosition.x, w * 66 / 100.0f - w / 2);
  EXPECT_FLOAT_EQ(bar_->stars[2]->transform().localPosition.x, w / 2) << "the last mark keeps the bar's end";

  struct Step {
    int gain;
    float fill;
  };
  for (const Step& s : {Step{0, 0}, Step{750, 0.5f}, Step{750, 1}, Step{500, 1}}) {
    LM().PopupScore(s.gain, {}, 0);
    EXPECT_FLOAT_EQ(Fill(), s.fill) << "score " << LevelManager::Score;
  }

  // A new level's thresholds: an empty bar, the marks moved, the lit stars out.
  ASSERT_TRUE(LM().ProcessGameDataFromString("STARS 100/300/400"));
  EXPECT_FLOAT_EQ(Fill(), 0);
  EXPECT_FLOAT_EQ(bar_->stars[0]->transform().localPosition.x, w * 25 / 100.0f - w / 2);
  EXPECT_FLOAT_EQ(bar_->stars[1]->transform().localPosition.x, w * 75 / 100.0f - w / 2);
  EXPECT_FALSE(LM().star1Anim->activeSelf());
  EXPECT_FALSE(LM().star3Anim->activeSelf());

  // Thresholds close together (96 % and 90 % of the third): the marks stand a mark's
  // width apart, in their order, rather than on each other.
  ASSERT_TRUE(LM().ProcessGameDataFromString("STARS 900/960/1000"));
  float x[3];
  for (int k = 0; k < 3; ++k) x[k] = bar_->stars[static_cast<size_t>(k)]->transform().localPosition.x;
  const float mark = bar_->stars[0]->GetComponent<engine::UiElement>()->size.x;
  EXPECT_GE(x[2] - x[1], mark - 0.01f);
  EXPECT_GE(x[1] - x[0], mark - 0.01f);
  EXPECT_GT(x[0], -w / 2) << "the first mark stays on the bar";
}

TEST_F(ScoreTest, AFloatingNumberRisesAtTheClearInThePiecesColour) {
  const engine::Vector3 at = {1.5f, -2, 0};
  LM().PopupScore(10, at, 2);
  ASSERT_EQ(Shown().size(), 1u);
  PopUpScoreText* number = Shown()[0];
  EXPECT_EQ(number->gameObject()->parent(), LM().canvasScoreTransform.get());
  EXPECT_EQ(number->scoreTxt->text, "10");
  EXPECT_EQ(number->scoreTxt->color, LM().scoresColors[2]);
  EXPECT_EQ(number->scoreTxt->outlineColor, LM().scoresColorsOutline[2]);
  // The number is a UI element and the clear a point in the world, so both are brought to screen
  // coordinates before their centres are compared.
  const engine::Vector2 screen = E().screenSize();
  const engine::Rect r = number->scoreTxt->ScreenRect(screen);
  const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(at);
  EXPECT_NEAR(r.x + r.w / 2, s.x, 0.5f);
  EXPECT_NEAR(r.y + r.h / 2, s.y, 0.5f);

  RunFor(1.5);  // its animation ends and hides it
  EXPECT_TRUE(Shown().empty());
  // An ingredient's colour is in no table: the number keeps what it showed last.
  LM().PopupScore(10, at, kIngredientColorBase + 1);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], number) << "a free number is used again";
  EXPECT_EQ(number->scoreTxt->text, "10");
  EXPECT_EQ(number->scoreTxt->color, LM().scoresColors[2]);
  EXPECT_EQ(LevelManager::Score, 20);
}

TEST_F(ScoreTest, ThePoolGrowsOnlyByTheNumbersMissing) {
  for (int i = 0; i < 3; ++i) LM().PopupScore(10, {}, 0);
  RunFor(1.5);
  ASSERT_EQ(LM().popTxtList.size(), 3u);
  ASSERT_TRUE(Shown().empty());
  // No time passes between these calls, so no number is freed in between: three hidden ones are
  // reused and seven are added, which makes ten.
  for (int i = 0; i < 10; ++i) LM().PopupScore(10, {static_cast<float>(i), 0, 0}, i % 6);
  EXPECT_EQ(LM().popTxtList.size(), 10u);
  EXPECT_EQ(Shown().size(), 10u);
}

TEST_F(ScoreTest, WithoutFloatingNumbersTheScoreAndStarsStillCount) {
  LM().showPopupScores = false;
  LM().PopupScore(600, {}, 0);
  EXPECT_EQ(LevelManager::Score, 600);
  EXPECT_EQ(LM().stars, 1);
  EXPECT_TRUE(LM().star1Anim->activeSelf());
  // With the switch off no number is even created, while 600 points still pass the first
  // threshold.
  EXPECT_TRUE(LM().popTxtList.empty());
}
