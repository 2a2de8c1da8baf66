// Lives coming back with time: the catch-up for time away, the running
// countdown and its text, and clocks that were moved.
#include "support/profile_edit.h"
#include <chrono>
#include <cmath>
#include <string>

#include "meta/profile.h"
#include "platform/log.h"
#include "profile_fixture.h"

namespace {

using namespace std::chrono_literals;

constexpr float kPeriod = 960;  // 15 min + 60 s, the default refill period

engine::Clock::TimePoint::duration Seconds(double s) {
  return std::chrono::duration_cast<engine::Clock::TimePoint::duration>(std::chrono::duration<double>(s));
}

struct AwayCase {
  const char* name;
  int lives;
  float timerLeft;   // RestLifeTimer when the player left
  double away;       // seconds from the exit to now; negative: the clock was set back
  int livesAfter;
  float timerAfter;
  bool counting;     // CheckPassedTime starts the countdown
};

class TimeAway : public ProfileTest, public ::testing::WithParamInterface<AwayCase> {};

// The game as a player has it: the wall clock moves with the frames.
class LivesTest : public ProfileTest {
 protected:
  void PlayFor(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) {
      E().clock.Advance(1.0 / 60);
      RunFrames(1);
    }
  }
  /// The map's bar that holds the counter.
  engine::GameObject* Bar() {
    if (!bar_) bar_ = Counter().gameObject()->transform().parent();
    return bar_;
  }

 private:
  engine::GameObject* bar_ = nullptr;
};

}  // namespace

TEST_P(TimeAway, RefillsALifePerWholePeriodOrAllWhenTheTimeCoversThem) {
  const AwayCase& c = GetParam();
  ASSERT_FLOAT_EQ(Counter().TotalTimeForRestLife(), kPeriod);
  EditProfile([&](::Profile& p) { p.lives = c.lives; });
  EditProfile([&](::Profile& p) { p.countdown = c.timerLeft; });
  const auto exit = T0() - Seconds(c.away);
  EditProfile([&](::Profile& p) { p.countedTo = exit; });
  EXPECT_EQ(Counter().CheckPassedTime(), c.counting);
  EXPECT_EQ(InitScript::profile().lives, c.livesAfter);
  EXPECT_FLOAT_EQ(InitScript::profile().countdown, c.timerAfter);
  EXPECT_LE(InitScript::profile().countdown, kPeriod) << "never more than one period to wait";
  EXPECT_EQ(Store().GetInt("Lifes"), c.livesAfter) << "what the catch-up counted is stored";
  EXPECT_FLOAT_EQ(Store().GetFloat("RestLifeTimer", -1), c.timerAfter);
  // The time counted to never moves back: with the clock behind it, it stays.
  EXPECT_EQ(*InitScript::profile().countedTo, std::max(exit, T0()));
}

// Time away with 3 lives missing: each whole period is a life, the rest counts toward the next.
const AwayCase kAwayCases[] = {
    AwayCase{"one_period_one_life", 2, 0, 960, 3, kPeriod, true},
    AwayCase{"two_periods_two_lives", 2, 0, 1920, 4, kPeriod, true},
    AwayCase{"a_period_and_a_half", 2, 0, 1440, 3, 480, true},
    AwayCase{"exactly_three_periods_three_lives", 2, 0, 2880, 5, kPeriod, true},
    AwayCase{"more_than_every_missing_life_refills_all", 2, 0, 2881, 5, 0, false},
    AwayCase{"time_away_runs_down_the_timer_left_first", 2, 300, 1400, 4, 820, true},
    AwayCase{"a_short_break_only_shortens_the_wait", 4, 500, 200, 4, 300, true},
    AwayCase{"clock_forward_a_month_refills", 0, 700, 30 * 86400.0, 5, 0, false},
    AwayCase{"clock_back_an_hour", 2, 500, -3600, 2, 500, true},
    AwayCase{"clock_back_a_day", 2, 500, -86400, 2, 500, true},
    AwayCase{"clock_back_a_year", 2, 500, -365 * 86400.0, 2, 500, true},
    AwayCase{"clock_back_with_no_countdown_starts_one_period", 2, 0, -86400, 2, kPeriod, true},
};

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeAway, ::testing::ValuesIn(kAwayCases),
    [](const ::testing::TestParamInfo<AwayCase>& p) { return std::string(p.param.name); });

// The same catch-up as a plain function of (lives, countdown, time counted to, now).
class CatchUp : public ::testing::TestWithParam<AwayCase> {};

TEST_P(CatchUp, IsAFunctionOfLivesCountdownReferenceAndNow) {
  const AwayCase& c = GetParam();
  const auto now = *engine::Clock::Parse("2026-06-01 12:00:00");
  const auto reference = now - Seconds(c.away);
  const LivesCatchUp after = CatchUpLives(c.lives, c.timerLeft, reference, now, 5, kPeriod);
  EXPECT_EQ(after.lives, c.livesAfter);
  EXPECT_FLOAT_EQ(after.countdown, c.timerAfter);
  EXPECT_EQ(after.counting, c.counting);
  EXPECT_EQ(after.clockBehind, c.away < 0);
  EXPECT_EQ(after.countedTo, std::max(reference, now)) << "the reference never moves back";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatchUp, ::testing::ValuesIn(kAwayCases),
    [](const ::testing::TestParamInfo<AwayCase>& p) { return std::string(p.param.name); });

TEST(CatchUpLives, WithNoReferenceYetNothingHasPassed) {
  const auto now = *engine::Clock::Parse("2026-06-01 12:00:00");
  const LivesCatchUp after = CatchUpLives(2, 0, std::nullopt, now, 5, kPeriod);
  EXPECT_EQ(after.lives, 2);
  EXPECT_FLOAT_EQ(after.countdown, kPeriod) << "a whole period to wait";
  EXPECT_TRUE(after.counting);
  EXPECT_EQ(after.countedTo, now);
}

TEST_F(ProfileTest, LivesComeBackWhileTheGameIsClosed) {
  struct Case { double away; int lives; } cases[] = {{900, 2}, {960, 3}, {1920, 4}, {2880, 5}, {2881, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.away);
    P().RestoreLifes();
    P().SpendLife(3);
    E().Quit();  // the quit save: lives, countdown and the time counted to
    RestartAt(T0() + Seconds(c.away));
    EXPECT_EQ(InitScript::profile().lives, c.lives);
    E().clock.SetTestTime(T0());
    EditProfile([&](::Profile& p) { p.countedTo = T0(); });
  }
}

TEST(LifeCounter, ItsPeriodIsTheProfilesEvenBeforeItStarts) {
  InitScript::ResetClassState();
  LIFESAddCounter counter;
  EXPECT_FLOAT_EQ(counter.TotalTimeForRestLife(), 960) << "no default of its own beside the profile's";
}

TEST_F(LivesTest, TimeInALevelOrUnderAWindowCountsLikeTimeOnTheMap) {
  P().SpendLife(1);
  RunFrames(1);
  Bar()->SetActive(false);  // the map's bar, with the counter, is hidden while a level is played
  E().time.SetTimeScale(0.9f);  // the game speed of play
  PlayFor(200);
  E().time.SetTimeScale(0);  // the pause window
  PlayFor(100);
  Bar()->SetActive(true);
  RunFrames(1);
  EXPECT_NEAR(InitScript::profile().countdown, kPeriod - 300, 0.5);
  // Quitting from inside the level keeps what was played there.
  Bar()->SetActive(false);
  PlayFor(100);
  E().Quit();
  RestartAt(E().clock.Now() + 10s);
  RunFrames(1);
  EXPECT_NEAR(InitScript::profile().countdown, kPeriod - 410, 0.5);
  EXPECT_EQ(InitScript::profile().lives, 4);
}

TEST_F(LivesTest, AKillNeitherGrantsNorLosesRefillTime) {
  P().SpendLife(2);
  E().Quit();
  RestartAt(T0());
  // Killed mid-countdown: the next start goes on from where it stood.
  PlayFor(300);
  KillAndRestartAt(E().clock.Now());
  RunFrames(1);
  EXPECT_EQ(InitScript::profile().lives, 3);
  EXPECT_NEAR(InitScript::profile().countdown, kPeriod - 300, 0.5) << "the countdown is not started afresh";
  // Killed after the timer granted a life: that life is not granted again.
  PlayFor(700);
  EXPECT_EQ(InitScript::profile().lives, 4);
  KillAndRestartAt(E().clock.Now());
  RunFrames(1);
  EXPECT_EQ(InitScript::profile().lives, 4) << "one life was due, not two";
  EXPECT_NEAR(InitScript::profile().countdown, kPeriod - 40, 1);
}

TEST_F(LivesTest, AnySaveOfTheProfileStoresTheCountdownWithItsTime) {
  P().SpendLife(1);
  P().SetGems(30);
  PlayFor(300);
  // Each of these stores the whole profile: a kill right after it loses nothing of it.
  const struct {
    const char* what;
    void (*change)(InitScript&);
    int gems, bombs;
  } cases[] = {
      {"gems spent", [](InitScript& p) { p.SpendGems(5); }, 25, 0},
      {"a booster bought", [](InitScript& p) { p.BuyBoost(BoostType::Bomb, 0, 2); }, 25, 2},
      {"a booster spent", [](InitScript& p) { p.SpendBoost(BoostType::Bomb); }, 25, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayFor(100);
    const float left = InitScript::profile().countdown;
    c.change(P());
    KillAndRestartAt(E().clock.Now() + 10s);
    RunFrames(1);
    EXPECT_EQ(InitScript::profile().lives, 4);
    EXPECT_EQ(InitScript::profile().gems, c.gems);
    EXPECT_EQ(InitScript::profile().booster(BoostType::Bomb), c.bombs);
    EXPECT_NEAR(InitScript::profile().countdown, left - 10, 0.5) << "the countdown as of its own time, and the 10 s away";
  }
}

TEST_F(LivesTest, MovingTheClockOrTheTimeZoneGainsNothing) {
  P().SpendLife(1);
  E().Quit();
  // Set back a day, the game opened and left, then set right a minute later.
  RestartAt(T0() - 24h);
  RunFrames(2);
  E().Quit();
  RestartAt(T0() + 60s);
  RunFrames(1);
  EXPECT_EQ(InitScript::profile().lives, 4);
  EXPECT_NEAR(InitScript::profile().countdown, kPeriod - 60, 1);
  E().Quit();
  // The same instant in another time zone: nothing has passed.
  const auto now = T0() + 60s;  // one instant, read before the zone changes
  std::optional<ZoneScope> zone;
  zone.emplace("UTC0");
  RestartAt(now);
  E().Quit();  // left in UTC
  zone.reset();
  zone.emplace("<+14>-14");
  KillAndRestartAt(now);  // started again in UTC+14 on what the quit stored
  RunFrames(1);
  EXPECT_EQ(InitScript::profile().lives, 4);
  EXPECT_NEAR(InitScript::profile().countdown, kPeriod - 60, 1);
}

TEST_F(LivesTest, AnOlderSavesLocalExitTimeIsReadOnceAndKeptAsAnInstant) {
  P().SpendLife(2);
  E().Quit();
  RestartAt(T0(), [this] {
    Store().SetFloat("RestLifeTimer", 500);
    Store().SetString("DateOfExit", engine::Clock::Format(T0() - 600s));  // local text, no zone
  });
  RunFrames(1);
  EXPECT_EQ(InitScript::profile().lives, 4);
  EXPECT_NEAR(InitScript::profile().countdown, 500 - 600 + kPeriod, 1) << "a life, and the rest toward the next";
  EXPECT_EQ(Store().GetString("DateOfExit"), engine::Clock::FormatInstant(T0()));
}

TEST_F(ProfileTest, AStoredExitTimeThatCannotBeReadCountsNoTimeAway) {
  P().SpendLife(2);
  E().Quit();
  RestartAt(T0() + std::chrono::hours(24),
            [this] { Store().SetString("DateOfExit", "01/06/2026 11:00:00 AM"); });  // another locale's form
  EXPECT_TRUE(engine::Log::Contains("\"01/06/2026 11:00:00 AM\" cannot be read"));
  EXPECT_EQ(InitScript::profile().lives, 3) << "no refill for an unknown time away";
  EXPECT_NEAR(InitScript::profile().countdown, kPeriod, 1) << "the countdown starts from a full period";
  // From here on the countdown runs as usual.
  RunFor(kPeriod);
  EXPECT_EQ(InitScript::profile().lives, 4);
}

TEST_F(ProfileTest, TheCountdownGrantsALifePerPeriodAndShowsTheTimeLeft) {
  auto* label = Counter().label.get();
  ASSERT_NE(label, nullptr);
  RunFrames(1);
  EXPECT_EQ(label->text, "Full");
  P().SpendLife(2);
  RunFrames(1);
  EXPECT_EQ(label->text, "15:59") << "a frame into a fresh period of 16:00";
  EXPECT_EQ(InitScript::timeForReps, label->text);
  RunFor(kPeriod - 60);
  EXPECT_EQ(InitScript::profile().lives, 3);
  EXPECT_NEAR(InitScript::profile().countdown, 60, 0.5);
  EXPECT_EQ(label->text, LIFESAddCounter::CountdownText(InitScript::profile().countdown, false));
  RunFor(60);
  EXPECT_EQ(InitScript::profile().lives, 4) << "one life per period";
  EXPECT_EQ(label->text.substr(0, 3), "15:");
  RunFor(kPeriod);
  EXPECT_EQ(InitScript::profile().lives, 5);
  RunFrames(1);
  EXPECT_EQ(label->text, "Full");
}

TEST(CountdownText, MinutesAndSecondsOrHoursWhenThePeriodHasThem) {
  struct Case { float seconds; bool hours; const char* text; } cases[] = {
      {960, false, "16:00"}, {959.5f, false, "15:59"}, {5, false, "00:05"}, {0, false, "00:00"},
      {3725, false, "62:05"},  // minutes above 59 stay as they are
      {3725, true, "01:02:05"}, {59.9f, true, "00:00:59"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LIFESAddCounter::CountdownText(c.seconds, c.hours), c.text) << c.seconds << " hours " << c.hours;
}

TEST_F(ProfileTest, TimeInTheBackgroundCountsOnResume) {
  P().SpendLife(1);
  RunFrames(2);  // the countdown is running
  const float before = InitScript::profile().countdown;
  E().Pause(true);
  E().clock.Advance(600);
  E().Pause(false);
  RunFrames(1);
  EXPECT_NEAR(InitScript::profile().countdown, before - 600, 1);
  E().Pause(true);
  E().clock.Advance(2 * kPeriod);
  E().Pause(false);
  RunFrames(1);
  EXPECT_EQ(InitScript::profile().lives, 5) << "away longer than the one missing life takes";
}
