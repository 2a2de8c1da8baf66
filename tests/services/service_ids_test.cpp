// The identifiers' data file: known keys override, anything else is refused and logged.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "services/service_ids.h"
#include "services/services.h"

// Feeds a small settings text to the parser and checks which values reach the shared Services
// object and the store, ads and purchaser behind it, resetting that object before and after so
// other tests don't see the changes.
TEST(ServiceIds, KnownKeysOverrideAndBadLinesAreRefused) {
  Services::Reset();
  engine::Log::SetEcho(false);
  Services& s = Services::Get();
  const int refused = ParseServiceIds(
      "achievement_ice_land = CgkI_ice # from the console\n"
      "product20=gems.twenty\n"
      "adsReady = false\n"
      "leaderboard_highest_level\n"
      "unknown_id = x\n"
      "storeLink =\n"
      "Pack2 = com.plumtuck.gems.bag\n"
      "Pack0 = com.plumtuck.gems.none\n"
      "storeFails = decline\n"
      "storeFails = sometimes\n",
      s);
  engine::Log::SetEcho(true);
  // Refused are the line without an equals sign, the unknown key, the empty storeLink, Pack0 and
  // the word "sometimes". Packs count from 1, so Pack2 replaces the second entry and Pack0 has
  // none.
  EXPECT_EQ(refused, 5);
  EXPECT_EQ(s.InAppIDs, (std::vector<std::string>{"gems_pack_1", "com.plumtuck.gems.bag", "gems_pack_3", "gems_pack_4"}));
  EXPECT_EQ(s.ids.AchievementForLevel(81), "CgkI_ice");
  EXPECT_EQ(s.ids.leaderboard_highest_level, "leaderboard_highest_level");
  EXPECT_EQ(s.ids.storeLink, "market://details?id=com.plumtuck.game") << "an empty value keeps the built-in one";
  EXPECT_EQ(s.purchaser->ids().gems20, "gems.twenty");
  EXPECT_FALSE(s.ads->IsReady("rewardedVideo"));
  EXPECT_EQ(s.sandbox()->answer, SandboxStore::Answer::Decline) << "the word it does not know changes nothing";
  EXPECT_TRUE(engine::Log::Contains("services line 5: \"unknown_id = x\""));
  Services::Reset();
}
