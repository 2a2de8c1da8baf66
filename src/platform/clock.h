#pragma once
// The local date and time. The game keeps dates as text in the settings
// store (when the player last left, when the wheel may spin again), so the
// clock also writes and reads that text. Tests set a fixed time and move it
// by hand instead of waiting for the real clock.
#include <chrono>
#include <optional>
#include <string>

namespace engine {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  /// The real time, or the test time while one is set.
  TimePoint Now() const;
  /// Freezes Now() at `time` until Advance or UseRealTime.
  void SetTestTime(TimePoint time);
  /// Moves the test time (negative goes back); does nothing on the real clock.
  void Advance(double seconds);
  /// Back to the real clock.
  void UseRealTime();
  bool hasTestTime() const { return testTime_.has_value(); }

  /// Format(Now()): the text the game stores for "now".
  std::string NowText() const;

  /// The local date and time as "yyyy-MM-dd HH:mm:ss" (24-hour); the
  /// fraction of the second is dropped.
  static std::string Format(TimePoint time);
  /// Reads Format's text back as local time. Anything else, an impossible
  /// date or a time the clock cannot hold (the zero date among them) gives
  /// nullopt: a damaged stored date must read as "no date", never crash.
  static std::optional<TimePoint> Parse(const std::string& text);
  /// An instant as the store keeps it, in UTC whatever the time zone:
  /// "yyyy-MM-ddTHH:mm:ss.fffZ" (milliseconds kept).
  static std::string FormatInstant(TimePoint time);
  /// Reads a stored date: FormatInstant's text, or the local "yyyy-MM-dd HH:mm:ss"
  /// of older saves (read in the present time zone). Anything else gives nullopt.
  static std::optional<TimePoint> ParseStored(const std::string& text);
  /// True for FormatInstant's text (false for the older local text).
  static bool IsInstantText(const std::string& text);
  /// "0001-01-01 00:00:00": the text the game stores for "no date".
  static std::string ZeroDateText();
  /// True for the empty text and the zero date, the two ways "no date" is stored.
  static bool IsNoDate(const std::string& text);

 private:
  std::optional<TimePoint> testTime_;
};

}  // namespace engine
