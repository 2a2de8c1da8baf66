#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>

namespace {

using engine::Clock;
using namespace std::chrono_literals;

Clock::TimePoint At(int64_t unixSeconds) { return Clock::TimePoint(std::chrono::seconds(unixSeconds)); }

// Runs each test in a known time zone and puts the machine's back after.
class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied before UseZone runs, because setenv may invalidate the pointer that
    // getenv returned.
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    UseZone("UTC");
  }
  void TearDown() override {
    if (savedTz_)
      setenv("TZ", savedTz_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  static void UseZone(const char* tz) {
    setenv("TZ", tz, 1);
    // tzset makes the C library take up the new TZ. Some conversions, such as localtime_r, are not
    // required to read it again themselves.
    tzset();
  }

 private:
  // Empty when TZ was not set at all. That differs from being set to an empty text, so TearDown
  // removes the variable in that case.
  std::optional<std::string> savedTz_;
};

TEST_F(ClockTest, FormatsTheDateAndTimeToTheSecond) {
  struct Case {
    Clock::TimePoint time;
    const char* text;
  };
  // Fractions are dropped towards the past, also before 1970: half a second before the epoch reads
  // 23:59:59, not 00:00:00.
  const Case cases[] = {
      {At(0), "1970-01-01 00:00:00"},
      {At(1700000000), "2023-11-14 22:13:20"},
      {At(1700000000) + 999ms, "2023-11-14 22:13:20"},  // the fraction is dropped, not rounded
      {At(951782400), "2000-02-29 00:00:00"},
      {At(-1), "1969-12-31 23:59:59"},
      {At(0) - 500ms, "1969-12-31 23:59:59"},
      {At(-2208988800), "1900-01-01 00:00:00"},
      {At(4102444799), "2099-12-31 23:59:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(Clock::Format(c.time), c.text);
}

// The text is the player's local time, summer time included, and reads back
// to the same instant.
TEST_F(ClockTest, UsesTheLocalTimeZone) {
  struct Case {
    const char* zone;
    int64_t utcSeconds;
    const char* text;
  };
  // These zone texts carry their own summer time rules, so no zone database is needed. Their sign
  // runs against the usual one: CET-1 is an hour ahead of UTC. In the last case 03:00 UTC on the
  // 15th, less five hours, is 22:00 on the 14th.
  const Case cases[] = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1782907200, "2026-07-01 14:00:00"},  // summer: UTC+2
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1768478400, "2026-01-15 13:00:00"},  // winter: UTC+1
      {"EST5EDT,M3.2.0,M11.1.0", 1768446000, "2026-01-14 22:00:00"},      // behind UTC, the day before
  };
  for (const auto& c : cases) {
    UseZone(c.zone);
    EXPECT_EQ(Clock::Format(At(c.utcSeconds)), c.text) << c.zone;
    EXPECT_EQ(Clock::Parse(c.text), At(c.utcSeconds)) << c.zone;
  }
}

TEST_F(ClockTest, TestTimeStandsStillUntilAdvanced) {
  Clock clock;
  const auto start = At(1700000000);
  clock.SetTestTime(start);
  EXPECT_EQ(clock.Now(), start);
  EXPECT_EQ(clock.NowText(), "2023-11-14 22:13:20");

  clock.Advance(1.5);
  EXPECT_EQ(clock.Now(), start + 1500ms);
  clock.Advance(-0.25);
  EXPECT_EQ(clock.Now(), start + 1250ms);
  clock.Advance(3 * 24 * 3600);  // three days away, as a player who left the game
  // The clock stands 1.25 s past the start plus three days, so the seconds read 21 and the quarter
  // is dropped.
  EXPECT_EQ(clock.NowText(), "2023-11-17 22:13:21");

  clock.UseRealTime();
  clock.Advance(3600);  // ignored: the real clock cannot be moved
  const auto real = std::chrono::system_clock::now();
  // Had the 3600 s been added, the difference would be far beyond this margin, which only allows
  // for a slow machine.
  EXPECT_LT(std::chrono::abs(clock.Now() - real), 60s);
}

TEST_F(ClockTest, FormatAndParseRoundTripToTheSecond) {
  std::mt19937_64 draw(5);
  std::uniform_int_distribution<int64_t> seconds(At(-2208988800).time_since_epoch() / 1s,
                                                 At(7258118400).time_since_epoch() / 1s);  // 1900..2200
  for (int i = 0; i < 2000; ++i) {
    const auto time = At(seconds(draw)) + std::chrono::milliseconds(draw() % 1000);
    const std::string text = Clock::Format(time);
    const auto back = Clock::Parse(text);
    ASSERT_TRUE(back) << text;
    // The expected value is rounded down rather than towards zero, which matters for the instants
    // before 1970. In UTC no hour occurs twice, so each text names a single instant.
    EXPECT_EQ(*back, std::chrono::floor<std::chrono::seconds>(time)) << text;
  }
}

TEST_F(ClockTest, ParseRejectsAnythingButAValidDate) {
  // Several of these texts have the full 19 characters, such as the one ending in 0x or the one
  // starting with a plus, so checking the length alone would not reject them.
  const char* rejected[] = {
      "",
      "2026-13-40 25:61:61",
      "2026-00-10 12:00:00",
      "2026-04-31 12:00:00",
      "2026-02-29 12:00:00",  // not a leap year
      "1900-02-29 12:00:00",  // nor is 1900
      "2026-01-01 24:00:00",
      "2026-01-01 23:60:00",
      "2026-01-01 23:59:60",
      "2026-01-00 12:00:00",
      "2026/01/01 12:00:00",
      "2026-01-01T12:00:00",
      "2026-01-01 12:00",
      "2026-01-01 12:00:00 ",
      " 2026-01-01 12:00:00",
      "2026-01-01 12:00:0x",
      "+026-01-01 12:00:00",
      "2026-1-01 12:00:000",
      "not a date at all!!",
      "0001-01-01 00:00:00",  // the zero date: no time the clock can hold
      "9999-12-31 23:59:59",
      "1600-01-01 00:00:00",
  };
  for (const char* text : rejected) EXPECT_FALSE(Clock::Parse(text)) << '"' << text << '"';
  // The length is given because a plain C string would end at the zero byte. The literal is split
  // so that the digits 12 are not read as part of the escape.
  EXPECT_FALSE(Clock::Parse(std::string("2026-01-01\0" "12:00:00", 19)));

  EXPECT_EQ(Clock::Parse("2024-02-29 12:00:00"), At(1709208000));
  EXPECT_EQ(Clock::Parse("2000-02-29 00:00:00"), At(951782400));
}

// Stored dates may be damaged in any way: parsing never crashes, and what it
// accepts is exactly the text Format writes.
TEST_F(ClockTest, ParseAcceptsOnlyWhatFormatWrites) {
  std::mt19937 draw(17);
  const std::string alphabet = "0123456789-: T/+x\n";
  int accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text = "2031-07-19 08:45:30";
    // One to three edits are made to a text of 19 characters, so it never becomes empty and the
    // modulo below never divides by zero.
    for (int edits = 1 + static_cast<int>(draw() % 3); edits > 0; --edits) {
      const size_t at = draw() % text.size();
      switch (draw() % 3) {
        case 0: text[at] = alphabet[draw() % alphabet.size()]; break;
        case 1: text.erase(at, 1); break;
        default: text.insert(at, 1, static_cast<char>(draw() % 256)); break;
      }
    }
    // A refused text needs no further check. The count of accepted ones keeps the test from
    // passing when Parse refuses everything.
    if (const auto time = Clock::Parse(text)) {
      ++accepted;
      EXPECT_EQ(Clock::Format(*time), text);
    }
  }
  EXPECT_GT(accepted, 100) << "the mutations should also make other valid dates";
}

TEST_F(ClockTest, NoDateIsTheEmptyTextOrTheZeroDate) {
  EXPECT_EQ(Clock::ZeroDateText(), "0001-01-01 00:00:00");
  EXPECT_TRUE(Clock::IsNoDate(""));
  EXPECT_TRUE(Clock::IsNoDate(Clock::ZeroDateText()));
  // Only the whole zero date counts: one second later, the date without its time, or a single
  // space is not taken for it.
  for (const char* date : {"2026-01-01 00:00:00", " ", "0001-01-01", "0001-01-01 00:00:01"})
    EXPECT_FALSE(Clock::IsNoDate(date)) << date;
}

}  // namespace

// The stored instant is UTC text that reads back to the same instant in any
// zone; the local text of older saves is still read (in the present zone).
TEST_F(ClockTest, StoredInstantsIgnoreTheTimeZone) {
  struct Case {
    Clock::TimePoint time;
    const char* text;
  };
  const Case cases[] = {
      {At(0), "1970-01-01T00:00:00.000Z"},
      {At(1700000000) + 999ms, "2023-11-14T22:13:20.999Z"},
      {At(951782400), "2000-02-29T00:00:00.000Z"},
      {At(0) - 500ms, "1969-12-31T23:59:59.500Z"},
      {At(4102444799), "2099-12-31T23:59:59.000Z"},
  };
  for (const char* zone : {"UTC", "<+14>-14", "EST5EDT,M3.2.0,M11.1.0"}) {
    UseZone(zone);
    for (const auto& c : cases) {
      EXPECT_EQ(Clock::FormatInstant(c.time), c.text) << zone;
      EXPECT_EQ(Clock::ParseStored(c.text), c.time) << zone;
      EXPECT_TRUE(Clock::IsInstantText(c.text));
    }
  }
  UseZone("<+14>-14");
  EXPECT_EQ(Clock::ParseStored("2026-03-02 14:00:00"), At(1772409600)) << "an older save's local text";
  EXPECT_FALSE(Clock::IsInstantText("2026-03-02 14:00:00"));
  for (const char* bad : {"2026-02-30T10:00:00.000Z", "2026-03-02T24:00:00.000Z", "2026-03-02T10:00:00Z",
                          "2026-03-02T10:00:00.000", "", "garbage"})
    EXPECT_EQ(Clock::ParseStored(bad), std::nullopt) << bad;
}
