// The player profile: its start-up, the lives, gems and boosters it keeps,
// the saves on leaving, level selection from the map, and the rewards it pays.
#include "support/profile_edit.h"
#include <memory>
#include <vector>

#include "game/level_manager.h"
#include "meta/levels_map.h"
#include "meta/stored_keys.h"
#include "meta/windows/service_overlays.h"
#include "platform/log.h"
#include "profile_fixture.h"
#include "services/services.h"
#include "services/video_ads.h"

namespace {

// Keeps the messages its object was sent (a window controller stands in).
class MessageLog : public engine::Component {
 public:
  // Kept in order of arrival and compared as a whole, so a message sent twice fails a test as
  // surely as a missing one.
  std::vector<std::string> got;
  bool OnMessage(std::string_view message) override {
    got.emplace_back(message);
    return true;
  }
};

// The store's file as another reader sees it: what was flushed.
int FlushedInt(const std::string& dir, const std::string& key) {
  // A second Settings on the same file sees what was saved, not what the running game holds in
  // memory. The fallback of -1 tells a key that was never flushed from one stored as 0.
  engine::Settings file(dir + "/settings.db");
  return file.GetInt(key, -1);
}

}  // namespace

// SetUp has already made the first launch on an empty store. Spending then leaves 5 - 1 = 4 lives
// and 20 - 15 = 5 gems, and the music is switched off, so granting again would show in all three
// values. The restart is at the same instant, which leaves no time away in which a life could
// refill.
TEST_F(ProfileTest, TheFirstLaunchGrantsLivesGemsAndSoundOnce) {
  EXPECT_EQ(InitScript::profile().lives, 5);
  EXPECT_EQ(InitScript::profile().gems, 20);
  for (const char* key : {"Music", "Sound", "Lauched"}) EXPECT_EQ(FlushedInt(dir_.path(), key), 1) << key;
  EXPECT_EQ(FlushedInt(dir_.path(), "Lifes"), 5);
  EXPECT_EQ(FlushedInt(dir_.path(), "Gems"), 20);

  // A later launch reads what was kept instead of granting again.
  P().SpendLife(1);
  P().SpendGems(15);
  Store().SetInt("Music", 0);
  Store().Save();
  RestartAt(T0());
  EXPECT_EQ(InitScript::profile().lives, 4);
  EXPECT_EQ(InitScript::profile().gems, 5);
  EXPECT_EQ(Store().GetInt("Music"), 0);
}

TEST_F(ProfileTest, StoredLivesBelowZeroCountAsNone) {
  // The bad count has to be written in the hook, after the new engine has its store and before the
  // scene load reads it.
  RestartAt(T0(), [this] { Store().SetInt("Lifes", -3); });
  EXPECT_EQ(InitScript::profile().lives, 0);
  EXPECT_TRUE(engine::Log::Contains("below zero"));
  // Adding to the raw -3 would give -2; a result of 1 shows that the count was raised to 0 first.
  P().AddLife(1);
  EXPECT_EQ(InitScript::profile().lives, 1) << "a life added to none is one";
}

// Each case checks two things apart: the count in memory and whether the store was written.
// AddLife at the cap writes even though the count stays 5, while SpendLife with none and GetLife
// within the cap leave the store alone.
TEST_F(ProfileTest, LivesStayWithinNoneAndTheCap) {
  struct Case {
    const char* what;
    int before;
    void (*op)(InitScript&);
    int after;
    bool written;  // "Lifes" written and flushed
  } cases[] = {
      {"AddLife at the cap", 5, [](InitScript& p) { p.AddLife(1); }, 5, true},
      {"AddLife over the cap", 3, [](InitScript& p) { p.AddLife(4); }, 5, true},
      {"SpendLife with none", 0, [](InitScript& p) { p.SpendLife(1); }, 0, false},
      {"SpendLife of more than there are", 1, [](InitScript& p) { p.SpendLife(2); }, 0, true},
      {"SpendLife", 3, [](InitScript& p) { p.SpendLife(1); }, 2, true},
      {"GetLife above the cap", 9, [](InitScript& p) { p.GetLife(); }, 5, true},
      {"GetLife within", 2, [](InitScript& p) { p.GetLife(); }, 2, false},
      {"RestoreLifes", 1, [](InitScript& p) { p.RestoreLifes(); }, 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EditProfile([&](::Profile& p) { p.lives = c.before; });
    // No case ends at 77, so finding it in the file afterwards means the operation wrote nothing.
    // It is set after the count in memory and flushed, so it is in the file when the operation
    // starts.
    Store().SetInt("Lifes", 77);
    Store().Save();
    c.op(P());
    EXPECT_EQ(InitScript::profile().lives, c.after);
    EXPECT_EQ(FlushedInt(dir_.path(), "Lifes"), c.written ? c.after : 77);
  }
}

// Starts from the 20 gems of the first launch: 20 + 50 = 70, then 70 - 65 = 5. Each change is
// looked up in the file straight away, so all three calls have to flush by themselves.
TEST_F(ProfileTest, GemsAreAddedWithAToastAndTheGemShopCloses) {
  P().gemsShop->SetActive(true);
  P().AddGems(50);
  EXPECT_EQ(InitScript::profile().gems, 70);
  EXPECT_EQ(FlushedInt(dir_.path(), "Gems"), 70);
  EXPECT_EQ(ToastText(), "Added 50 Golds Successfully");
  EXPECT_FALSE(P().gemsShop->activeSelf());

  P().SpendGems(65);
  EXPECT_EQ(FlushedInt(dir_.path(), "Gems"), 5);
  P().SetGems(-2);  // never clamped: callers check the balance
  EXPECT_EQ(FlushedInt(dir_.path(), "Gems"), -2);
}

// The second message comes 1 s into the first show. It is still up 1.5 s later, when 2.5 s have
// passed since the first began, and gone 2.5 s after its own start. One show therefore lasts at
// most 2.5 s, and a first show that was not restarted would have ended by the middle check.
TEST_F(ProfileTest, TheToastHidesItselfWhenItsShowEnds) {
  P().ShowToast("Hello");
  EXPECT_EQ(ToastText(), "Hello");
  RunFor(1);
  P().ShowToast("Again");  // a second message starts the show anew
  RunFor(1.5);
  EXPECT_EQ(ToastText(), "Again");
  RunFor(1);
  EXPECT_EQ(ToastText(), "") << "hidden by its animation's end";
}

// Packs add up under one key, 3 + 2 = 5, and one use leaves 4. The price of 30 is passed in but
// not charged here, so code that sells a booster must take the gems itself.
TEST_F(ProfileTest, BoostersAreCountedUnderTheirNames) {
  P().BuyBoost(BoostType::Colorful_bomb, 30, 3);
  P().BuyBoost(BoostType::Colorful_bomb, 30, 2);
  EXPECT_EQ(FlushedInt(dir_.path(), "Colorful_bomb"), 5);
  P().SpendBoost(BoostType::Colorful_bomb);
  EXPECT_EQ(FlushedInt(dir_.path(), "Colorful_bomb"), 4);
  P().SpendBoost(BoostType::Hand);  // none owned
  EXPECT_EQ(Store().GetInt("Hand"), 0) << "the inventory never goes below zero";
  EXPECT_EQ(InitScript::profile().gems, 20) << "the caller takes the gems";
}

// The level number is padded to three digits and never cut, so 7 gives 007 and 1234 stays whole.
// Changing the padding would lose the stars already stored under the old keys.
TEST_F(ProfileTest, LevelStarsAreKeptUnderTheLevelsKey) {
  EXPECT_EQ(InitScript::GetLevelKey(7), "Level.007.StarsCount");
  EXPECT_EQ(InitScript::GetLevelKey(1234), "Level.1234.StarsCount");
  P().SaveLevelStarsCount(12, 3);
  EXPECT_TRUE(engine::Log::Contains("Stars count 3 of level 12 saved."));
  EXPECT_EQ(Store().GetInt("Level.012.StarsCount"), 3);
  // The running store already returns 3 while the file has no such key yet, hence the -1. A caller
  // that needs the stars to outlive a kill has to save the store itself.
  EXPECT_EQ(FlushedInt(dir_.path(), "Level.012.StarsCount"), -1) << "stored with the next flush";
}

// Pausing, quitting and disabling the profile object each save on their own. The stale 123 in the
// store must give way to a countdown of 0, so a timer at zero is not skipped as if there were
// nothing to keep.
TEST_F(ProfileTest, LeavingTheGameSavesLivesTimerAndTime) {
  Store().SetFloat("RestLifeTimer", 123);
  EditProfile([&](::Profile& p) { p.lives = 3; });
  EditProfile([&](::Profile& p) { p.countdown = 0; });
  E().Pause(true);
  engine::Settings flushed(dir_.File("settings.db"));
  EXPECT_EQ(flushed.GetInt("Lifes"), 3);
  EXPECT_EQ(flushed.GetString("DateOfExit"), engine::Clock::FormatInstant(T0())) << "an instant, whatever the time zone";
  EXPECT_FLOAT_EQ(flushed.GetFloat("RestLifeTimer", -1), 0) << "stored with the lives, whatever it is";
  E().Pause(false);

  EditProfile([&](::Profile& p) { p.countdown = 400; });
  // Just the clock moves and no frame runs, so the countdown is still 400 when the game quits,
  // while the exit date is 5 seconds later than the one saved by the pause.
  E().clock.Advance(5);
  E().Quit();
  engine::Settings quit(dir_.File("settings.db"));
  EXPECT_FLOAT_EQ(quit.GetFloat("RestLifeTimer"), 400);
  EXPECT_EQ(quit.GetString("DateOfExit"), engine::Clock::FormatInstant(T0() + std::chrono::seconds(5)));

  // The quit left 400 in the store, so reading 0 below proves that disabling wrote the timer
  // again.
  EditProfile([&](::Profile& p) { p.countdown = 0; });
  P().gameObject()->SetActive(false);  // the disable save keeps the timer whatever it is
  engine::Settings disabled(dir_.File("settings.db"));
  EXPECT_FLOAT_EQ(disabled.GetFloat("RestLifeTimer", -1), 0);
}

class LevelSelection : public ProfileTest {
 protected:
  // Raises the map's event directly, with no button or pointer involved, so whatever refuses the
  // level is in the profile's own handler.
  void Tap(int level) { LevelsMap::LevelSelected.Raise({level}); }
};

TEST_F(LevelSelection, OpensTheLevelStartWindowUnlessAShopOrItIsOpen) {
  struct Case { const char* open; bool opens; } cases[] = {
      {"", true}, {"MenuPlay", false}, {"GemsShop", false}, {"LiveShop", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.open);
    // Leaves exactly the named window open and closes the rest, including the level-start window
    // that the case before opened. The empty name matches no window, so the first case starts with
    // all of them closed.
    for (auto* w : P().menuCanvas->children()) w->SetActive(std::string(c.open) == w->name);
    // The store and the profile are both reset, because an earlier case leaves 2 in each and a
    // refused tap would then look like an accepted one.
    Store().SetInt("OpenLevel", 0);
    Store().Save();
    EditProfile([&](::Profile& p) { p.openLevel = 0; });
    Tap(2);
    EXPECT_EQ(FlushedInt(dir_.path(), "OpenLevel"), c.opens ? 2 : 0);
    EXPECT_EQ(InitScript::profile().openLevel, c.opens ? 2 : 0);
    if (c.opens) {
      EXPECT_TRUE(P().menuPlay->activeSelf());
      EXPECT_EQ(LM().currentLevel, 2) << "the level file was read for its goal";
    }
  }
}

// A level whose file cannot be read opens no level-start window (it would show a goal
// read from the bad file): the message says so, and the next good level opens as before.
TEST_F(LevelSelection, ALevelWhoseFileCannotBeReadOpensOnlyTheMessage) {
  PutLevel(4, "SIZE 2/2\nzz\n");
  Tap(4);
  EXPECT_FALSE(P().menuPlay->activeSelf());
  ASSERT_TRUE(P().messageWindow->activeSelf());
  EXPECT_EQ(P().messageWindow->transform().Find("Text")->GetComponent<engine::TextLabel>()->text,
            "Level 4 could not be opened.\nIts file is missing or damaged.");
  // Closed by hand, so the last check shows that a good level does not bring the message back.
  P().messageWindow->SetActive(false);
  Tap(2);
  EXPECT_TRUE(P().menuPlay->activeSelf());
  EXPECT_FALSE(P().messageWindow->activeSelf());
}

TEST_F(LevelSelection, ATapOnAWindowDoesNotAlsoPickTheLevelUnderIt) {
  P().messageWindow->SetActive(true);
  auto* close = P().messageWindow->transform().Find("Close")->GetComponent<engine::Button>();
  const engine::Rect rect = close->ScreenRect(E().screenSize());
  // Aims at the middle of the Close button: a rect at x 100 with width 40 gives 120. The move is
  // queued, so it takes effect only once the next frame has run, and the tap has to come after
  // that.
  E().input.QueuePointerMove({rect.x + rect.w / 2, rect.y + rect.h / 2});
  RunFrames(1);
  Tap(2);
  EXPECT_FALSE(P().menuPlay->activeSelf()) << "the pointer is over the window";
  // The pointer stays where it was; hiding the window is enough for the same tap to be accepted.
  P().messageWindow->SetActive(false);
  Tap(2);
  EXPECT_TRUE(P().menuPlay->activeSelf());
}

// Disabling the object stops it listening and enabling it listens again. The count of 1 at the end
// guards against a second subscription, which would handle each tap twice.
TEST_F(ProfileTest, TheProfileAnswersTheMapOnlyWhileItIsEnabled) {
  P().gameObject()->SetActive(false);
  LevelsMap::LevelSelected.Raise({2});
  EXPECT_EQ(InitScript::profile().openLevel, 0);
  P().gameObject()->SetActive(true);
  LevelsMap::LevelSelected.Raise({2});
  EXPECT_EQ(InitScript::profile().openLevel, 2);
  EXPECT_EQ(LevelsMap::LevelSelected.size(), 1u) << "subscribed once";
}

class Rewards : public ProfileTest {
 protected:
  void SetUp() override {
    // The base SetUp comes first because P() has no instance to return until the scene is loaded.
    ProfileTest::SetUp();
    auto* reward = E().CreateObject("Reward", P().menuCanvas.get(), false);
    count_ = E().CreateObject("Count", reward)->AddComponent<engine::TextLabel>();
    P().rewardObject = reward;
    // The log sits on the pre-failed window, so it receives what the profile sends there when a
    // continue is paid.
    goOn_ = P().preFailed->AddComponent<MessageLog>();
  }
  engine::TextLabel* count_ = nullptr;
  MessageLog* goOn_ = nullptr;
};

// Lives start at 2, below the cap of 5, so that the extra one shows. The flag is set before each
// reward and must be cleared by it. The reward object is hidden by hand after the first, and its
// label changes from +1 to +10.
TEST_F(Rewards, EachVideoPaysWhatWasAskedFor) {
  EditProfile([&](::Profile& p) { p.lives = 2; });
  P().liveShop->SetActive(true);
  P().currentReward = RewardedAdsType::GetLifes;
  P().shouldGiveReward = true;
  P().GiveRewards();
  EXPECT_EQ(InitScript::profile().lives, 3);
  EXPECT_FALSE(P().liveShop->activeSelf());
  EXPECT_EQ(ToastText(), "Added one Life");
  EXPECT_TRUE(P().rewardObject->activeSelf());
  EXPECT_EQ(count_->text, "+1");
  EXPECT_FALSE(P().shouldGiveReward);

  P().rewardObject->SetActive(false);
  P().gemsShop->SetActive(true);
  P().currentReward = RewardedAdsType::GetGems;
  P().shouldGiveReward = true;
  P().GiveRewards();
  EXPECT_EQ(InitScript::profile().gems, 30);
  EXPECT_EQ(ToastText(), "Added 10 Golds Successfully");
  EXPECT_FALSE(P().gemsShop->activeSelf());
  EXPECT_EQ(count_->text, "+10");
  EXPECT_FALSE(P().shouldGiveReward);

  P().currentReward = RewardedAdsType::GetGoOn;
  P().shouldGiveReward = true;
  P().GiveRewards();
  EXPECT_EQ(goOn_->got, std::vector<std::string>{"GoOnFailed"}) << "the pre-failed window grants the continue";
  EXPECT_EQ(InitScript::profile().gems, 30) << "no gems are taken";
  EXPECT_FALSE(P().shouldGiveReward);
}

TEST_F(Rewards, AFinishedRewardedVideoPaysAndAnUnfinishedOneDoesNot) {
  // The cast holds as long as the tests run on the offline ads, whose list of shown videos and
  // list of unavailable ones are used below.
  auto& ads = static_cast<OfflineVideoAds&>(*Services::Get().ads);
  P().currentReward = RewardedAdsType::GetGems;
  ASSERT_TRUE(P().GetRewardedAdReady());
  P().ShowRewardedAd();
  EXPECT_EQ(ads.shown.back(), "rewardedVideo");
  auto* overlay = E().FindObjectOfType<AdOverlay>();
  ASSERT_TRUE(overlay && overlay->gameObject()->activeSelf());
  EXPECT_TRUE(overlay->skipButton->activeSelf() && overlay->closeButton->activeSelf()) << "skippable while it runs";
  overlay->skipButton->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_EQ(InitScript::profile().gems, 20) << "a skipped video pays nothing";

  P().ShowRewardedAd();
  // After 4 seconds the video is still running, so even the close button, as opposed to the skip
  // button, must pay nothing.
  RunFor(4);
  overlay->closeButton->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_EQ(InitScript::profile().gems, 20) << "a video closed before its end pays nothing";

  P().ShowRewardedAd();
  // By 5.1 seconds the video has ended and the skip button is gone. The gems are still 20 at that
  // point: the reward is paid when the player closes the overlay, not when the video ends, and 20
  // + 10 = 30 follows the click.
  RunFor(5.1);
  EXPECT_TRUE(overlay->closeButton->activeSelf() && !overlay->skipButton->activeSelf());
  EXPECT_EQ(InitScript::profile().gems, 20);
  overlay->closeButton->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(InitScript::profile().gems, 30);
  // With the ad unavailable, asking to show it anyway must not pay.
  ads.unavailable.push_back("rewardedVideo");
  EXPECT_FALSE(P().GetRewardedAdReady());
  P().ShowRewardedAd();
  EXPECT_EQ(InitScript::profile().gems, 30);
}

// The waiting amount is static and is zeroed once paid, so a repeated success call finds nothing
// to add: 20 + 100 = 120 both times.
TEST_F(ProfileTest, APurchasedPackIsPaidOnce) {
  InitScript::waitedPurchaseGems = 100;
  P().PurchaseSucceded();
  EXPECT_EQ(InitScript::profile().gems, 120);
  EXPECT_EQ(ToastText(), "Added 100 Golds Successfully");
  P().PurchaseSucceded();
  EXPECT_EQ(InitScript::profile().gems, 120);
  EXPECT_EQ(InitScript::waitedPurchaseGems, 0);
}

TEST_F(ProfileTest, RemovedAdsStayRemoved) {
  auto* noAds = E().CreateObject("NoAds", P().menuCanvas.get());
  P().noAdsBtn = noAds;
  P().RemoveAds();
  EXPECT_FALSE(noAds->activeSelf());
  EXPECT_FALSE(P().canShowAds);
  EXPECT_EQ(ToastText(), "Remove Ads Bought Successfully");
  auto& ads = static_cast<OfflineVideoAds&>(*Services::Get().ads);
  // Emptied so that anything found in the list afterwards can only come from ShowVideo.
  ads.shown.clear();
  P().ShowVideo();
  EXPECT_TRUE(ads.shown.empty()) << "no interstitial once ads were removed";

  KillAndRestartAt(T0());  // stored when bought, not at the next save
  EXPECT_FALSE(P().canShowAds);
}

// The kill puts back the file as it stood right after the grant, so a grant that waits for the
// save on leaving is lost. The life case spends one first: that flushes 4, and the 5 expected
// later can then come only from the reward, not from the first launch.
TEST_F(ProfileTest, EveryGrantSurvivesAKillRightAfterIt) {
  struct Case {
    const char* what;
    void (*grant)(InitScript&);
    const char* key;
    int stored;
  } cases[] = {
      {"removal of ads", [](InitScript& p) { p.RemoveAds(); }, "RemoveAds", 1},
      {"gem pack", [](InitScript&) { InitScript::waitedPurchaseGems = 100; InitScript::Instance->PurchaseSucceded(); },
       "Gems", 120},
      {"video for gems", [](InitScript& p) { p.currentReward = RewardedAdsType::GetGems; p.GiveRewards(); }, "Gems", 30},
      {"video for a life",
       [](InitScript& p) { p.SpendLife(1); p.currentReward = RewardedAdsType::GetLifes; p.GiveRewards(); }, "Lifes", 5},
      {"booster", [](InitScript& p) { p.BuyBoost(BoostType::Bomb, 0, 2); }, "Bomb", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The emptied store is flushed so that the restart finds no launch flag and nothing from the
    // case before.
    Store().DeleteAll();
    Store().Save();
    RestartAt(T0());  // a first launch: 20 gems, 5 lives
    c.grant(P());
    KillAndRestartAt(T0());
    EXPECT_EQ(Store().GetInt(c.key, -1), c.stored);
  }
}

// A switch already in the store keeps its 0, while the one that is missing gets the default of 1.
// The grants are therefore decided key by key, not by the launch flag alone.
TEST_F(ProfileTest, TheFirstLaunchKeepsTheSwitchesSetOnTheStartScreen) {
  for (const char* key : {"Music", "Sound"}) {
    SCOPED_TRACE(key);
    Store().DeleteAll();
    Store().SetInt(key, 0);  // switched off on the start screen, before the game scene ever loaded
    Store().Save();
    RestartAt(T0());
    EXPECT_EQ(FlushedInt(dir_.path(), key), 0);
    EXPECT_EQ(FlushedInt(dir_.path(), std::string(key) == "Music" ? "Sound" : "Music"), 1);
    EXPECT_EQ(FlushedInt(dir_.path(), "Lauched"), 1);
    EXPECT_EQ(InitScript::profile().lives, 5) << "the other grants are made";
  }
}

// The first message belongs to a limit of moves and the second to a limit of time; a reward other
// than a continue shows neither. The first is hidden by hand in between, so the time case cannot
// pass or fail on what was left open.
TEST_F(ProfileTest, ABoughtContinueIsConfirmedForTheLevelsLimit) {
  for (auto& m : P().rewardedMesaage) m = E().CreateObject("RewardedMessage", P().menuCanvas.get(), false);
  P().currentReward = RewardedAdsType::GetGems;
  P().ShowRewardedMessgae();
  EXPECT_FALSE(P().rewardedMesaage[0]->activeSelf() || P().rewardedMesaage[1]->activeSelf());

  P().currentReward = RewardedAdsType::GetGoOn;
  LM().limitType = LIMIT::MOVES;
  P().ShowRewardedMessgae();
  EXPECT_TRUE(P().rewardedMesaage[0]->activeSelf());
  EXPECT_FALSE(P().rewardedMesaage[1]->activeSelf());
  P().rewardedMesaage[0]->SetActive(false);
  LM().limitType = LIMIT::TIME;
  P().ShowRewardedMessgae();
  EXPECT_FALSE(P().rewardedMesaage[0]->activeSelf());
  EXPECT_TRUE(P().rewardedMesaage[1]->activeSelf());
}

// Lives are set to 9 without going through AddLife, so nothing has capped them yet. One frame of
// the bar is enough to cut them to 5, in the profile and in the file as well as on the label.
TEST_F(ProfileTest, TheLivesBarCutsLivesAboveTheCapAndShowsThem) {
  engine::GameObject* count = E().Find("ProfileBar")->transform().Find("Lifes/Count");
  ASSERT_NE(count, nullptr);
  EditProfile([&](::Profile& p) { p.lives = 9; });
  RunFrames(1);
  EXPECT_EQ(InitScript::profile().lives, 5);
  EXPECT_EQ(FlushedInt(dir_.path(), "Lifes"), 5);
  EXPECT_EQ(count->GetComponent<engine::TextLabel>()->text, "5");
}
