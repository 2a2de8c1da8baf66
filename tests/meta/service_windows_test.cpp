// The offline game services: each level achievement reported once its level is
// won, kept in the player's store and listed in the game's own window.
#include <string>

#include "game/level_manager.h"
#include "meta/init_script.h"
#include "meta/stored_keys.h"
#include "meta/windows/service_overlays.h"
#include "platform/ui.h"
#include "services/services.h"
#include "services/share.h"
#include "support/test_support.h"

// Adds nothing to the base fixture and does not load the scene, so each test calls LoadGame before
// it touches InitScript::Instance.
class ServiceWindowsTest : public GameTest {};

TEST_F(ServiceWindowsTest, LevelAchievementsAreReportedKeptAndListed) {
  LoadGame();
  InitScript::Instance->canShowAds = false;
  auto& gs = static_cast<OfflineGameServices&>(*Services::Get().gameServices);
  EXPECT_TRUE(gs.IsSignedIn()) << "signed in when the profile starts";
  struct Case {
    int level;
    const char* achievement;  // empty: none for this level
  };
  // The levels rise, so each win is also the new best and the leaderboard score equals the level.
  // Levels 9 and 22 sit right beside 10 and 21, which shows that an achievement belongs to one
  // exact level and not to a range.
  for (Case c : {Case{9, ""}, Case{10, "achievement_grassy_land"}, Case{21, "achievement_strange_world"},
                 Case{22, ""}, Case{41, "achievement_desert_land"}, Case{61, "achievement_mountain_land"},
                 Case{81, "achievement_ice_land"}}) {
    SCOPED_TRACE(c.level);
    // The count is compared before the lookup by name further down, because indexing with a
    // missing name could itself add an entry and hide an achievement that was never reported.
    const size_t before = gs.achievements.size();
    LM().currentLevel = c.level;
    LM().SetGameStatus(GameState::Win);
    EXPECT_EQ(gs.scores["leaderboard_highest_level"], c.level) << "the level, not the score";
    EXPECT_EQ(gs.achievements.size(), before + (*c.achievement ? 1 : 0));
    if (*c.achievement) {
      EXPECT_EQ(gs.achievements[c.achievement], 100);
      EXPECT_EQ(E().settings().GetInt(StoredKeys::Achievement(c.achievement), 0), 100);
    }
  }
  // A lower win comes after 81 and must not replace it in the store.
  LM().currentLevel = 5;
  LM().SetGameStatus(GameState::Win);
  EXPECT_EQ(E().settings().GetInt(StoredKeys::Leaderboard("leaderboard_highest_level"), 0), 81)
      << "the device keeps the best";

  auto* window = E().Find("CanvasGlobal")->transform().Find("Achievements")->GetComponent<AchievementsOverlay>();
  ASSERT_NE(window, nullptr);
  gs.ShowAchievementsUI();
  EXPECT_TRUE(window->gameObject()->activeSelf());
  EXPECT_NE(window->lines->text.find("\u2714 Ice Land, level 81"), std::string::npos) << window->lines->text;
  // The same window serves both lists, so opening the leaderboard has to replace the title and the
  // lines left by the achievements.
  gs.ShowLeaderboardUI();
  EXPECT_EQ(window->title->text, "Leaderboard");
  EXPECT_NE(window->lines->text.find("You: 81"), std::string::npos) << window->lines->text;
}

TEST_F(ServiceWindowsTest, ShareOpensTheSheetWithThePictureTheMessageAndWhereItIs) {
  LoadGame();
  // The message is built from the stored unlocked level, so 9 has to be in place before the share
  // button is clicked.
  E().settings().SetInt("UnlockLevel", 9);
  engine::GameObject* canvas = InitScript::Instance->menuCanvas.get();
  engine::GameObject* sheet = canvas->transform().Find("ShareSheet");
  ASSERT_NE(sheet, nullptr);
  // Finds the label anew on each call, so it returns the text as it stands at that moment, before
  // or after the sheet is filled again.
  auto label = [sheet](const char* name) { return sheet->transform().Find(name)->GetComponent<engine::TextLabel>()->text; };
  InitScript::Instance->menuComplete->SetActive(true);
  InitScript::Instance->menuComplete->transform().Find("Share")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(sheet->activeSelf()) << "the screen is captured once the frame is drawn";
  // The click only asks for the capture; the sheet opens during the frames that follow, so
  // checking straight after the click would find it closed.
  RunFrames(2);
  ASSERT_TRUE(sheet->activeSelf());
  EXPECT_EQ(label("Message"), ShareMessage(9, Services::Get().ids.storeLink));
  // Headless there is no screen to capture, and the sheet says so instead of showing an empty frame.
  EXPECT_FALSE(sheet->transform().Find("Picture")->activeSelf());
  EXPECT_EQ(label("SavedTo"), "No picture: the screen could not be captured");
  sheet->transform().Find("Done")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(sheet->activeSelf());
  EXPECT_TRUE(InitScript::Instance->menuComplete->activeSelf()) << "the level-complete window stays";

  // With a picture: shown, and its folder said.
  sheet->GetComponent<ShareSheetOverlay>()->Show("text", dir_.File("2026-03-02-100000.png"));
  auto* picture = sheet->transform().Find("Picture")->GetComponent<engine::Image>();
  EXPECT_TRUE(picture->gameObject()->activeSelf());
  EXPECT_EQ(picture->sprite, "file:" + dir_.File("2026-03-02-100000.png"));
  EXPECT_EQ(label("SavedTo"), "Picture saved to\n" + dir_.File("2026-03-02-100000.png"));
}

// The notice is reached through the services and not through the profile, which shows that the
// loaded scene has connected the two.
TEST_F(ServiceWindowsTest, ANoticeTellsThePlayerAndTheBackKeyClosesIt) {
  LoadGame();
  engine::GameObject* notice = InitScript::Instance->menuCanvas->transform().Find("Notice");
  ASSERT_NE(notice, nullptr);
  Services::Get().TellPlayer("Payment declined", "The store declined the payment.");
  ASSERT_TRUE(notice->activeSelf());
  EXPECT_EQ(notice->transform().Find("Title")->GetComponent<engine::TextLabel>()->text, "Payment declined");
  EXPECT_EQ(notice->transform().Find("Text")->GetComponent<engine::TextLabel>()->text, "The store declined the payment.");
  // The key is queued, and the notice closes when the next frame handles it.
  E().input.QueueBackKey();
  RunFrames(1);
  EXPECT_FALSE(notice->activeSelf());
}
