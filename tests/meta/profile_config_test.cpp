// The profile's settings file: overrides, and lines it refuses.
#include "meta/profile_config.h"
#include "platform/log.h"
#include "profile_fixture.h"

TEST(ProfileConfig, LinesOverrideTheDefaultsAndBadOnesKeepThem) {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  ProfileConfig c;
  const int refused = ParseProfileConfig(
      "# a comment\n"
      "CapOfLife = 7\n"
      "  TotalTimeForRestLifeMin=2   # trailing comment\n"
      "TotalTimeForRestLifeSec = 0.5\n"
      "losingLifeEveryGame = true\n"
      "adsGameId = 12345\n"
      "\n"
      "FirstGems = many\n"       // line 8: not a number
      "maxLevels = -4\n"         // 9: out of range
      "Gemz = 4\n"               // 10: unknown
      "timeScale 0.5\n"          // 11: no '='
      "testMode = maybe\n",      // 12: not a flag
      c, "profile.txt");
  EXPECT_EQ(refused, 5);
  EXPECT_EQ(c.CapOfLife, 7);
  EXPECT_FLOAT_EQ(c.TotalTimeForRestLifeMin, 2);
  EXPECT_FLOAT_EQ(c.TotalTimeForRestLifeSec, 0.5f);
  EXPECT_TRUE(c.losingLifeEveryGame);
  EXPECT_EQ(c.adsGameId, "12345");
  const ProfileConfig defaults;
  EXPECT_EQ(c.FirstGems, defaults.FirstGems);
  EXPECT_EQ(c.maxLevels, defaults.maxLevels);
  EXPECT_FLOAT_EQ(c.timeScale, defaults.timeScale);
  EXPECT_FALSE(c.testMode);
  for (const char* line : {"profile.txt line 8: FirstGems", "profile.txt line 9: maxLevels", "line 10: unknown setting \"Gemz\"",
                           "line 11: \"timeScale 0.5\"", "line 12: testMode"})
    EXPECT_TRUE(engine::Log::Contains(line)) << line;
}

// One zero alone is accepted, as the next test shows with its seconds at 0, but a total of nothing
// is not. Both fields then go back to their defaults, 15 * 60 + 60 = 960 seconds; refusing just
// the second line would leave 0 * 60 + 60 = 60.
TEST(ProfileConfig, ARefillPeriodOfNothingIsRefused) {
  engine::Log::SetEcho(false);
  ProfileConfig c;
  EXPECT_EQ(ParseProfileConfig("TotalTimeForRestLifeMin = 0\nTotalTimeForRestLifeSec = 0\n", c), 1);
  EXPECT_FLOAT_EQ(c.TotalTimeForRestLifeMin * 60 + c.TotalTimeForRestLifeSec, 960);
}

TEST_F(ProfileTest, TheGameReadsItsProfileSettingsFromTheAsset) {
  Restart();
  RegisterScenes(E());
  // SetUp has already launched once, so without this the stored first grants would be read back
  // and the configured cap and gems would not show.
  E().settings().DeleteAll();  // a first launch
  E().resources.PutText("profile", "CapOfLife = 3\nFirstGems = 99\nTotalTimeForRestLifeSec = 0\n");
  LoadGame();
  EXPECT_EQ(InitScript::profile().lives, 3) << "the first launch grants the configured cap";
  EXPECT_EQ(InitScript::profile().gems, 99);
  EXPECT_FLOAT_EQ(Counter().TotalTimeForRestLife(), 900);
}
