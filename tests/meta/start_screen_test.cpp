// The start screen: its loading bar while the game scene loads, and the back key.
#include <string>
#include <vector>

#include "game/scenes.h"
#include "meta/start_screen.h"
#include "services/music_base.h"
#include "services/sound_base.h"
#include "platform/ui.h"
#include "support/test_support.h"

namespace {

// Writes down what the loading screen shows at the end of each frame, as it is drawn.
class LoadingWatch : public engine::Component {
 public:
  engine::Ref<GUIEvents> events;
  // The two lists belong to the test, so the readings remain after the scene has changed. Both
  // pointers and the events handle must be set before the next frame, since LateUpdate uses them
  // unchecked.
  std::vector<std::string>* texts = nullptr;
  std::vector<float>* fills = nullptr;
  // Runs after the frame's ordinary updates, so it reads the text and the bar as that frame leaves
  // them.
  void LateUpdate() override {
    texts->push_back(events->progress->text);
    fills->push_back(events->loadingBar->fillAmount);
  }
};

}  // namespace

class StartScreenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    E().LoadScene("main");
    // Two frames let the start screen's objects come to life before a test looks them up.
    RunFrames(2);
  }
};

TEST_F(StartScreenTest, PlayShowsTheLoadingProgressUntilTheGameSceneTakesOver) {
  GUIEvents* events = E().FindObjectOfType<GUIEvents>();
  ASSERT_NE(events, nullptr);
  EXPECT_TRUE(E().app.keepScreenAwake);
  events->Play();
  ASSERT_NE(E().Find("Loading"), nullptr) << "the loading screen is shown";
  std::vector<std::string> texts;
  std::vector<float> fills;
  auto* watch = events->gameObject()->AddComponent<LoadingWatch>();
  watch->events = events;
  watch->texts = &texts;
  watch->fills = &fills;
  // The limit of 20 frames makes a load that never finishes fail at the next check instead of
  // hanging the run.
  for (int frame = 0; frame < 20 && E().activeScene() == "main"; ++frame) RunFrames(1);
  EXPECT_EQ(E().activeScene(), "game");
  // One entry per drawn frame, so this also fixes the number of frames for which the loading
  // screen is seen.
  EXPECT_EQ(texts, (std::vector<std::string>{"Loading... 0%", "Loading... 30%", "Loading... 60%", "Loading... 100%"}));
  ASSERT_EQ(fills.size(), 4u);
  // The text and the bar use different scales: progress 0.3 reads as 30% but fills 0.3 / 0.9,
  // about a third, of the bar.
  EXPECT_FLOAT_EQ(fills[1], 0.3f / 0.9f);
  EXPECT_FLOAT_EQ(fills[3], 1.0f) << "the bar is full once the load is ready";
}

// The title, on the opening cover and on the start screen, keeps clear of the screen's edges on
// phones from 9:16 to 9:21 and on a tablet.
TEST_F(StartScreenTest, TheTitleStaysInsideEveryScreenWithAMargin) {
  std::vector<engine::UiElement*> titles;
  // A title may be a picture or a text, so both kinds are collected through their common base.
  // Inactive and destroyed objects are passed over.
  for (auto& o : E().objects())
    if (o->name == "Title" && o->activeInHierarchy() && !o->destroyed()) {
      if (auto* image = o->GetComponent<engine::Image>()) titles.push_back(image);
      else if (auto* label = o->GetComponent<engine::TextLabel>()) titles.push_back(label);
    }
  ASSERT_EQ(titles.size(), 2u) << "the cover's title and the start screen's";
  for (engine::Vector2 screen : {engine::Vector2{360, 800}, {540, 960}, {540, 1260}, {390, 844}, {768, 1024}})
    for (engine::UiElement* title : titles) {
      // The rectangle is computed for the size passed in, so the screens can be tried without
      // resizing the backend or running frames.
      const engine::Rect r = title->ScreenRect(screen);
      // The margin is 3% of the width on all four sides: 10.8 on a 360 wide screen and about 23 on
      // the tablet's 768.
      const float margin = 0.03f * screen.x;
      const std::string where = std::to_string(static_cast<int>(screen.x)) + "x" +
                                std::to_string(static_cast<int>(screen.y)) + ", under " +
                                title->gameObject()->parent()->name;
      EXPECT_GE(r.x, margin) << where;
      EXPECT_LE(r.x + r.w, screen.x - margin) << where;
      EXPECT_GE(r.y, margin) << where;
      EXPECT_LE(r.y + r.h, screen.y - margin) << where;
    }
}

TEST_F(StartScreenTest, TheBackKeyLeavesTheAppOnlyFromTheStartScreen) {
  // The game scene goes first because the quit request stays readable afterwards; once the start
  // screen had set it, the expectation of false could not be met.
  E().LoadScene("game");
  RunFrames(2);
  E().input.QueueBackKey();
  RunFrames(1);
  EXPECT_FALSE(E().app.quitRequested());
  E().LoadScene("main");
  RunFrames(2);
  E().input.QueueBackKey();
  RunFrames(1);
  EXPECT_TRUE(E().app.quitRequested());
}

TEST_F(StartScreenTest, TheSettingsShowTheStoredSwitchesAndChangeThem) {
  GUIEvents* events = E().FindObjectOfType<GUIEvents>();
  ASSERT_NE(events, nullptr);
  // True only if the marker exists and is itself switched on, which stands for a switch that is
  // off.
  auto marker = [this](const char* path) {
    engine::GameObject* o = E().Find("CanvasGlobal")->transform().Find(path);
    return o && o->activeSelf();
  };
  engine::GameObject* window = E().Find("CanvasGlobal")->transform().Find("Settings");
  ASSERT_NE(window, nullptr);
  events->Settings();
  ASSERT_TRUE(window->activeSelf());
  EXPECT_FALSE(marker("Settings/SoundOff/soundOff_Setting")) << "before the first launch, sound plays";
  // Closed so that the next Settings() opens the window afresh and reads the values stored in
  // between.
  window->SendMessage("CloseMenu");
  // The odd spelling is the stored key itself. With it set, the stored switches decide what is
  // shown.
  E().settings().SetInt("Lauched", 1);
  E().settings().SetInt("Sound", 0);
  // One switch is off and the other on, so swapped markers would be noticed.
  E().settings().SetInt("Music", 1);
  events->Settings();
  EXPECT_TRUE(marker("Settings/SoundOff/soundOff_Setting"));
  EXPECT_FALSE(marker("Settings/MusicOff/musicOff_Setting"));
  // The same message turns a switch either way: the stored 0 becomes 1 and the marker goes.
  window->SendMessage("SoundOff");
  EXPECT_EQ(E().settings().GetInt("Sound", 0), 1);
  EXPECT_FALSE(marker("Settings/SoundOff/soundOff_Setting"));
}

TEST_F(StartScreenTest, ASwitchTurnedOffBeforeTheFirstLaunchStaysOffAfterARestart) {
  GUIEvents* events = E().FindObjectOfType<GUIEvents>();
  ASSERT_NE(events, nullptr);
  events->Settings();
  engine::GameObject* window = E().Find("CanvasGlobal")->transform().Find("Settings");
  window->SendMessage("MusicOff");  // on the very first start screen: the game scene never loaded
  // Makes sure the restart below still counts as a first launch, where default values could
  // overwrite the player's choice.
  ASSERT_EQ(E().settings().GetInt("Lauched", 0), 0);
  Restart();
  // The restarted engine needs its scenes registered again before one can be loaded, and objects
  // found earlier must be looked up anew.
  RegisterScenes(E());
  E().LoadScene("main");
  RunFrames(2);
  E().FindObjectOfType<GUIEvents>()->Settings();
  engine::GameObject* off = E().Find("CanvasGlobal")->transform().Find("Settings/MusicOff/musicOff_Setting");
  EXPECT_TRUE(off && off->activeSelf()) << "still off";
  // The stored choice has to reach the audio as well as the marker: music is silent at 0, while
  // sound, never touched, keeps full volume.
  EXPECT_EQ(MusicBase::Instance->audioSource->volume(), 0.0f);
  EXPECT_EQ(SoundBase::Instance->audioSource->volume(), 1.0f) << "the switch left alone plays";
}
