/*
 * Turns time points into text and back, and supplies the current time from the system clock or
 * from a settable test time. One text form is local time, left to the C library's time zone rules;
 * the other is UTC with milliseconds, read back by plain calendar arithmetic. Both readers check
 * the shape first, then the field ranges, then whether the clock can hold the result, and each
 * step relies on the one before. The test time is the only state, and the text functions that take
 * their input as an argument never touch it.
 */
#include "platform/clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace engine {
namespace {

using SystemClock = std::chrono::system_clock;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, since it indexes the table; callers test it earlier in the same ||
// chain.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Whole seconds a system_clock time point can hold, both ends included.
constexpr int64_t kMinSeconds =
    std::chrono::duration_cast<std::chrono::seconds>(SystemClock::duration::min()).count();
// The cast truncates toward zero, so both limits lie inside the clock's range and convert back to
// ticks without overflow.
constexpr int64_t kMaxSeconds =
    std::chrono::duration_cast<std::chrono::seconds>(SystemClock::duration::max()).count();

// `seconds` as clock ticks, saturated so a huge step cannot overflow.
int64_t ToTicks(double seconds) {
  constexpr double kTicksPerSecond =
      static_cast<double>(SystemClock::period::den) / SystemClock::period::num;
  const double ticks = std::round(seconds * kTicksPerSecond);
  constexpr double kLimit = 9.0e18;  // below 2^63, exact as a double
  // Casting an out-of-range double to an integer is undefined, so the limits are applied first.
  // The negated test would also catch NaN.
  if (!(ticks > -kLimit)) return static_cast<int64_t>(-kLimit);
  if (!(ticks < kLimit)) return static_cast<int64_t>(kLimit);
  return static_cast<int64_t>(ticks);
}

}  // namespace

Clock::TimePoint Clock::Now() const { return testTime_ ? *testTime_ : SystemClock::now(); }

void Clock::SetTestTime(TimePoint time) { testTime_ = time; }

void Clock::Advance(double seconds) {
  if (!testTime_ || std::isnan(seconds)) return;
  const int64_t now = testTime_->time_since_epoch().count();
  int64_t moved = 0;
  // The sum can overflow even with a saturated step: with nanosecond ticks, 1.7e18 + 9.0e18 passes
  // the int64 limit of about 9.22e18. The time then stops at the end the step was heading for.
  if (__builtin_add_overflow(now, ToTicks(seconds), &moved))
    moved = seconds > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  testTime_ = TimePoint(SystemClock::duration(moved));
}

void Clock::UseRealTime() { testTime_.reset(); }

std::string Clock::NowText() const { return Format(Now()); }

std::string Clock::Format(TimePoint time) {
  // floor, not truncation: half a second before 1970 is still 23:59:59.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
  const auto whole = static_cast<std::time_t>(seconds.count());
  std::tm local{};
  if (!localtime_r(&whole, &local)) return ZeroDateText();
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

std::optional<Clock::TimePoint> Clock::Parse(const std::string& text) {
  static constexpr char kShape[] = "dddd-dd-dd dd:dd:dd";  // d: a digit
  // sizeof counts the terminating zero, hence the - 1: the text must have exactly 19 characters.
  if (text.size() != sizeof kShape - 1) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto number = [&text](size_t at, size_t length) {
    int value = 0;
    for (size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  // mktime would quietly roll an impossible date over (30 February into March), so it has to be
  // refused here.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59)
    return std::nullopt;

  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;  // let the time zone say whether summer time applies
  local.tm_wday = -1;   // mktime sets it on success; (time_t)-1 is also a valid time
  const std::time_t whole = std::mktime(&local);
  if (local.tm_wday < 0) return std::nullopt;
  const int64_t seconds = whole;  // time_t is narrower on some targets (wasm32)
  if (seconds < kMinSeconds || seconds > kMaxSeconds) return std::nullopt;
  return TimePoint(std::chrono::duration_cast<SystemClock::duration>(std::chrono::seconds(seconds)));
}

std::string Clock::FormatInstant(TimePoint time) {
  const auto ms = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
  // Rounds down for negative values too, so the remainder stays within 0 to 999: -1 ms gives
  // second -1 and 999 ms, where plain division would give second 0 and -1 ms.
  const int64_t seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  const auto whole = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (!gmtime_r(&whole, &utc)) return ZeroDateText();
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms - seconds * 1000));
  return text;
}

// Looks at the shape only: month 99 passes here and is refused by ParseStored.
bool Clock::IsInstantText(const std::string& text) {
  static constexpr char kShape[] = "dddd-dd-ddTdd:dd:dd.dddZ";  // d: a digit
  if (text.size() != sizeof kShape - 1) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return false;
  }
  return true;
}

std::optional<Clock::TimePoint> Clock::ParseStored(const std::string& text) {
  if (!IsInstantText(text)) return Parse(text);
  auto number = [&text](size_t at, size_t length) {
    int value = 0;
    for (size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2), milli = number(20, 3);
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59)
    return std::nullopt;
  // Days from 1970-01-01 to the date (proleptic Gregorian calendar).
  const int y = month <= 2 ? year - 1 : year;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  // The year is counted from March, which puts the leap day last: 1 March is day 0, 1 January day
  // 306.
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years hold 146097 days. For 1970-01-01, era 4 and doe 135080 give 584388 + 135080 - 719468
  // = 0.
  const int64_t days = static_cast<int64_t>(era) * 146097 + doe - 719468;
  const int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
  // One second is kept spare at each end, because up to 999 ms are added below.
  if (seconds < kMinSeconds + 1 || seconds > kMaxSeconds - 1) return std::nullopt;
  return TimePoint(std::chrono::duration_cast<SystemClock::duration>(std::chrono::seconds(seconds) +
                                                                     std::chrono::milliseconds(milli)));
}

std::string Clock::ZeroDateText() { return "0001-01-01 00:00:00"; }

bool Clock::IsNoDate(const std::string& text) { return text.empty() || text == ZeroDateText(); }

}  // namespace engine
