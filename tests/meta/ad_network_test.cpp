// The second ad network's rewarded videos, played through its overlay in the
// game scene: who gets paid, where the videos show, and what is cached.
#include "support/profile_edit.h"
#include <gtest/gtest.h>

#include "game/level_manager.h"
#include "meta/windows/service_overlays.h"
#include "platform/log.h"
#include "profile_fixture.h"
#include "services/ad_network_setup.h"
#include "services/services.h"

namespace {

// Drives the offline ad network through the profile's show calls and the overlay's buttons, then
// reads the outcome from the gems, the log and the network's own records of shows and cache
// requests. Tests start at 20 gems with a gem reward selected, so a paid video reads as 30 and an
// unpaid one as 20.
class NetworkAds : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    P().currentReward = RewardedAdsType::GetGems;
    ASSERT_EQ(InitScript::profile().gems, 20);
  }
  OfflineAdNetwork& Net() { return *Services::Get().offlineNetwork(); }
  AdOverlay& Overlay() {
    // The overlay stays under the menu canvas between videos, so Showing reads its active flag
    // instead of testing whether it exists.
    auto* o = P().menuCanvas->transform().Find("NetworkAd");
    EXPECT_NE(o, nullptr);
    return *o->GetComponent<AdOverlay>();
  }
  bool Showing() { return Overlay().gameObject()->activeSelf(); }
  void Press(engine::GameObject* button) { button->GetComponent<engine::Button>()->Click(); }
  /// Watches the video on screen to its end and closes it.
  void WatchToTheEnd() {
    // The run must outlast the video: pressing close earlier forfeits the reward, as the "closed
    // before the end" case shows.
    RunFor(5.1);
    Press(Overlay().closeButton);
  }
};

TEST_F(NetworkAds, ACompletedVideoPaysOnlyWhileARewardIsOwed) {
  struct Case {
    const char* what;
    bool owed;
    bool watched;
    int gems;
  };
  const Case cases[] = {
      {"owed and watched", true, true, 30},
      {"owed, closed before the end", true, false, 20},
      {"not owed, watched", false, true, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one profile and one log. Without the reset, the 30 gems and the completion
    // line of the first case would carry over into the second.
    EditProfile([&](::Profile& p) { p.gems = 20; });
    engine::Log::Clear();
    P().shouldGiveReward = c.owed;
    P().ShowNetworkRewardedAd();
    ASSERT_TRUE(Showing());
    Net().cacheRequests.clear();  // the load before the show
    EXPECT_EQ(Net().shown.back(), AdNetwork::kDefaultLocation);
    EXPECT_TRUE(Overlay().skipButton->activeSelf()) << "every video of this network is rewarded";
    if (c.watched) WatchToTheEnd();
    else Press(Overlay().closeButton);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(InitScript::profile().gems, c.gems);
    // The expected gems decide the other outcomes: 30 means the completion was logged, a new video
    // was requested and the debt was settled.
    const bool paid = c.gems > 20;
    EXPECT_EQ(engine::Log::Contains("didCompleteRewardedVideo: reward 10 at location Default"), paid);
    // A paid video is followed by a new one cached where the next will show.
    EXPECT_EQ(!Net().cacheRequests.empty() && Net().cacheRequests.back() == AdNetwork::kDefaultLocation, paid);
    // Traced through the cases: owed and watched gives false, owed but closed early stays true,
    // and not owed stays false.
    EXPECT_EQ(P().shouldGiveReward, c.owed && !paid) << "an unpaid reward is still owed";
  }
}

TEST_F(NetworkAds, TheVideoSaysWhatItPaysBeforeItPlays) {
  struct Case {
    const char* what;
    bool owed;
    RewardedAdsType reward;
    bool gameOverVideo;
    const char* says;
  };
  const Case cases[] = {
      {"gems owed", true, RewardedAdsType::GetGems, false, "Watch to the end for 10 gems"},
      {"a life owed", true, RewardedAdsType::GetLifes, false, "Watch to the end for one life"},
      {"the continue owed", true, RewardedAdsType::GetGoOn, false, "Watch to the end to play on"},
      {"nothing owed", false, RewardedAdsType::GetGems, false, "This video pays no reward"},
      {"the game-over video", true, RewardedAdsType::GetGems, true, "This video pays no reward"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    P().shouldGiveReward = c.owed;
    P().currentReward = c.reward;
    if (c.gameOverVideo) P().ShowAds(true);
    else P().ShowNetworkRewardedAd();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Overlay().kind->text, c.says);
    // Closes the overlay so that the next case's Showing check cannot pass on this case's video.
    Press(Overlay().skipButton);
  }
}

TEST_F(NetworkAds, AVideoFinishingAfterTheGameMovedOnPaysNothing) {
  P().shouldGiveReward = true;
  P().ShowNetworkRewardedAd();
  // Setting the status to the value it already has is enough. It happens while the video is on
  // screen, so the completion that follows finds nothing owed.
  LM().SetGameStatus(LM().gameStatus());  // every state change forgets the owed reward
  WatchToTheEnd();
  EXPECT_EQ(InitScript::profile().gems, 20);
}

TEST_F(NetworkAds, TheGameOverVideoPaysNothing) {
  P().ShowAds(false);
  EXPECT_TRUE(Net().shown.empty()) << "false shows nothing";
  EXPECT_FALSE(Showing());

  // Owed beforehand so the next check proves that ShowAds itself drops the debt; otherwise
  // watching to the end could pay the gems.
  P().shouldGiveReward = true;
  P().ShowAds(true);
  EXPECT_FALSE(P().shouldGiveReward);
  ASSERT_TRUE(Showing());
  EXPECT_EQ(Net().shown, std::vector<std::string>{AdNetwork::kGameOverLocation});
  WatchToTheEnd();
  EXPECT_EQ(InitScript::profile().gems, 20);
}

TEST_F(NetworkAds, TheGameOverVideoIsCachedOnlyWhenMissing) {
  P().CacheInterestial();
  // The second call finds the video already cached and sends no request, which is why one entry is
  // expected below.
  P().CacheInterestial();
  EXPECT_EQ(Net().cacheRequests, std::vector<std::string>{AdNetwork::kGameOverLocation});
  EXPECT_TRUE(Net().HasRewardedVideo(AdNetwork::kGameOverLocation));
  EXPECT_TRUE(engine::Log::Contains("didCacheRewardedVideo at location Game Over"));

  // Shown, the cached video is used up; with no fill the next load fails and nothing shows.
  P().ShowAds(true);
  // The stored video has to be used up first, because with one still cached the next call would
  // not try to load and the no-fill path would not run.
  Press(Overlay().skipButton);
  Net().noFill = true;
  engine::Log::Clear();
  P().CacheInterestial();
  EXPECT_FALSE(Net().HasRewardedVideo(AdNetwork::kGameOverLocation));
  EXPECT_TRUE(engine::Log::Contains("didFailToLoadRewardedVideo at location Game Over: no ad found"));
  P().ShowAds(true);
  EXPECT_FALSE(Showing());
  // The one entry is the show from before the failed load.
  EXPECT_EQ(Net().shown.size(), 1u);
}

TEST_F(NetworkAds, TheListenerAnswersTheNetworkAndLeavesItWhenDisabled) {
  auto* setup = E().FindObjectOfType<AdNetworkSetup>();
  ASSERT_NE(setup, nullptr);
  EXPECT_TRUE(engine::Log::Contains("AdNetwork didInitialize: true")) << "listening before the network starts";

  // The listener can veto a show; a refused video does not reach the network's shown list either.
  setup->showRewardedVideo = false;
  P().shouldGiveReward = true;
  P().ShowNetworkRewardedAd();
  EXPECT_FALSE(Showing()) << "a video the listener refuses does not show";
  EXPECT_TRUE(Net().shown.empty());
  // Restored before the listener is switched off and on again, so the last show is not refused by
  // this flag.
  setup->showRewardedVideo = true;

  setup->SetEnabled(false);
  EXPECT_EQ(Net().events.didCompleteRewardedVideo.size(), 0u);
  EXPECT_EQ(Net().events.shouldDisplayRewardedVideo.size(), 0u);
  P().ShowNetworkRewardedAd();
  WatchToTheEnd();
  EXPECT_EQ(InitScript::profile().gems, 20) << "nobody listens to pay it";

  setup->SetEnabled(true);
  // Owed is set afresh, so the payout depends on the listener being back and not on what the
  // earlier shows left of the flag.
  P().shouldGiveReward = true;
  P().ShowNetworkRewardedAd();
  WatchToTheEnd();
  EXPECT_EQ(InitScript::profile().gems, 30);
  // The gems alone might not reveal a double subscription, since the first payment clears the
  // debt, so the handlers are counted as well.
  EXPECT_EQ(Net().events.didCompleteRewardedVideo.size(), 1u) << "subscribed once, not twice";
}

}  // namespace
