// Lives coming back with time: the catch-up for time away, the running
// countdown and its text, and clocks that were moved.
#include <chrono>

#include "platform/log.h"
#include "profile_fixture.h"

namespace {

constexpr float kPeriod = 960;  // 15 min + 60 s, the default refill period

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

}  // namespace

TEST_P(TimeAway, RefillsAllOrCountsDownAtMostOneLife) {
  const AwayCase& c = GetParam();
  ASSERT_FLOAT_EQ(Counter().TotalTimeForRestLife, kPeriod);
  InitScript::Lifes = c.lives;
  InitScript::RestLifeTimer = c.timerLeft;
  InitScript::DateOfExit = engine::Clock::Format(T0() - std::chrono::seconds(static_cast<long long>(c.away)));
  EXPECT_EQ(Counter().CheckPassedTime(), c.counting);
  EXPECT_EQ(InitScript::Lifes, c.livesAfter);
  EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, c.timerAfter);
  EXPECT_LE(InitScript::RestLifeTimer, kPeriod) << "never more than one period to wait";
  if (c.livesAfter != c.lives) {
    EXPECT_EQ(Store().GetInt("Lifes"), c.livesAfter) << "a life granted is stored";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeAway,
    ::testing::Values(
        // 3 missing × 960 s = 2880 s: exactly that much is not "more", so the countdown takes it (one life).
        AwayCase{"exactly_three_periods_grants_one", 2, 0, 2880, 3, kPeriod, true},
        AwayCase{"a_second_more_refills_all_three", 2, 0, 2881, 5, 0, false},
        AwayCase{"time_away_runs_down_the_timer_left", 2, 300, 2400, 3, kPeriod, true},
        AwayCase{"a_short_break_only_shortens_the_wait", 4, 500, 200, 4, 300, true},
        AwayCase{"clock_forward_a_month_refills", 0, 700, 30 * 86400.0, 5, 0, false},
        AwayCase{"clock_back_an_hour", 2, 500, -3600, 2, 500, true},
        AwayCase{"clock_back_a_day", 2, 500, -86400, 2, 500, true},
        AwayCase{"clock_back_a_year", 2, 500, -365 * 86400.0, 2, 500, true},
        AwayCase{"clock_back_with_no_countdown_starts_one_period", 2, 0, -86400, 2, kPeriod, true}),
    [](const ::testing::TestParamInfo<AwayCase>& p) { return std::string(p.param.name); });

TEST_F(ProfileTest, LivesComeBackWhileTheGameIsClosed) {
  for (double away : {2880.0, 2881.0}) {
    SCOPED_TRACE(away);
    P().RestoreLifes();
    P().SpendLife(3);
    E().Quit();  // the quit save: lives and the time of leaving
    RestartAt(T0() + std::chrono::seconds(static_cast<long long>(away)));
    EXPECT_EQ(InitScript::Lifes, away > 2880 ? 5 : 3);
    E().clock.SetTestTime(T0());
  }
}

TEST_F(ProfileTest, AStoredExitTimeThatCannotBeReadCountsNoTimeAway) {
  P().SpendLife(2);
  E().Quit();
  RestartAt(T0() + std::chrono::hours(24),
            [this] { Store().SetString("DateOfExit", "01/06/2026 11:00:00 AM"); });  // another locale's form
  EXPECT_TRUE(engine::Log::Contains("\"01/06/2026 11:00:00 AM\" cannot be read"));
  EXPECT_EQ(InitScript::Lifes, 3) << "no refill for an unknown time away";
  EXPECT_NEAR(InitScript::RestLifeTimer, kPeriod, 1) << "the countdown starts from a full period";
  // From here on the countdown runs as usual.
  RunFor(kPeriod);
  EXPECT_EQ(InitScript::Lifes, 4);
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
  EXPECT_EQ(InitScript::Lifes, 3);
  EXPECT_NEAR(InitScript::RestLifeTimer, 60, 0.5);
  EXPECT_EQ(label->text, LIFESAddCounter::CountdownText(InitScript::RestLifeTimer, false));
  RunFor(60);
  EXPECT_EQ(InitScript::Lifes, 4) << "one life per period";
  EXPECT_EQ(label->text.substr(0, 3), "15:");
  RunFor(kPeriod);
  EXPECT_EQ(InitScript::Lifes, 5);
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
  const float before = InitScript::RestLifeTimer;
  E().Pause(true);
  E().clock.Advance(600);
  E().Pause(false);
  RunFrames(1);
  EXPECT_NEAR(InitScript::RestLifeTimer, before - 600, 1);
  E().Pause(true);
  E().clock.Advance(2 * kPeriod);
  E().Pause(false);
  RunFrames(1);
  EXPECT_EQ(InitScript::Lifes, 5) << "away longer than the one missing life takes";
}
