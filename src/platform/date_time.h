#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dz {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// The time between two moments. The parts of a negative span are negative.
struct TimeSpan {
  int64_t total_seconds = 0;

  int64_t total_minutes() const { return total_seconds / kSecondsPerMinute; }
  int days() const { return static_cast<int>(total_seconds / kSecondsPerDay); }
  int hours() const { return static_cast<int>(total_seconds / kSecondsPerHour % 24); }
  int minutes() const { return static_cast<int>(total_minutes() % 60); }
  int seconds() const { return static_cast<int>(total_seconds % 60); }
  auto operator<=>(const TimeSpan&) const = default;
};

/// A calendar date and time of day, to the second, in no particular zone. It starts at, and its arithmetic stops at,
/// the first second of year 1; it ends with year 9999.
class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime from_unix(int64_t seconds);
  /// Reads the form of `text()` and the common ways of writing a date; a zone, if named, is ignored.
  static std::optional<DateTime> parse(std::string_view text);

  DateTime add_seconds(int64_t seconds) const;
  DateTime add_minutes(int minutes) const { return add_seconds(int64_t{minutes} * kSecondsPerMinute); }
  DateTime add_days(int days) const { return add_seconds(int64_t{days} * kSecondsPerDay); }
  /// The midnight that began this day.
  DateTime date() const { return add_seconds(-(seconds_ % kSecondsPerDay)); }
  int year() const;
  int64_t to_unix() const;
  /// "yyyy/MM/dd HH:mm:ss"
  std::string text() const;

  TimeSpan operator-(DateTime earlier) const { return {seconds_ - earlier.seconds_}; }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t seconds_ = 0;
};

/// A date-time as a text gave it.
struct WrittenTime {
  DateTime time;
  /// Seconds ahead of UTC, when the text named its zone.
  std::optional<int> utc_offset;
};

std::optional<WrittenTime> parse_written_time(std::string_view text);

}  // namespace dz
