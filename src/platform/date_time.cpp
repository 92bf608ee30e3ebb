/*
 * Converts between written dates, calendar fields and a count of seconds from the start of year 1,
 * with the date library doing the calendar work. Parsing is a chain over one view of the text:
 * each helper takes what it recognises off the front, and the whole is accepted only if nothing
 * remains. Moments are built through `add_seconds`, which holds them within the supported range.
 */
#include "platform/date_time.h"

#include <date/date.h>

#include <algorithm>
#include <sstream>

namespace dz {
namespace {

// From the first day of year 1 to 1970-01-01 there are 719162 days of 86400 seconds.
constexpr int64_t kUnixEpoch = 62135596800;
constexpr int64_t kLastSecond = 315537897599;

date::sys_seconds to_clock(DateTime time) { return date::sys_seconds(std::chrono::seconds(time.to_unix())); }

/// Reads a `value` in the first of `forms` that `text` starts with, and takes that part off `text`.
template <class Value>
bool take(std::string_view& text, std::initializer_list<const char*> forms, Value& value) {
  // The longer form has to come first: "%H:%M" would also accept "12:30:45" and leave ":45"
  // behind. Each try gets a fresh stream, since a failed one may have consumed characters.
  for (const char* form : forms) {
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    if (date::from_stream(in, form, value).fail()) continue;
    // Once the stream has reached its end, `tellg` gives -1 instead of a position, so that case
    // takes off the whole text.
    text.remove_prefix(in.eof() ? text.size() : static_cast<size_t>(in.tellg()));
    return true;
  }
  return false;
}

void skip(std::string_view& text, std::string_view characters) {
  // When every character is skipped the search gives `npos`, which `min` turns into the full
  // length.
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

/// Midnight when `text` starts with no time of day.
std::chrono::seconds take_time(std::string_view& text) {
  constexpr std::chrono::hours kHalfDay(12);
  std::chrono::seconds time{};
  if (!take(text, {"%H:%M:%S", "%H:%M"}, time)) return {};
  if (text.starts_with('.')) skip(text, ".0123456789");
  if (text.starts_with(" AM") || text.starts_with(" PM")) {
    // The remainder makes 12 o'clock hour 0 before the half day is added: 12:30 AM becomes 00:30,
    // 12:30 PM stays 12:30 and 1:05 PM becomes 13:05.
    time = time % kHalfDay + kHalfDay * (text[1] == 'P');
    text.remove_prefix(3);
  }
  return time;
}

std::optional<int> take_zone(std::string_view& text) {
  for (std::string_view utc : {"Z", "GMT", "UTC"}) {
    if (!text.starts_with(utc)) continue;
    text.remove_prefix(utc.size());
    return 0;
  }
  if (!text.starts_with('+') && !text.starts_with('-')) return {};
  // Works on a copy, so `text` keeps its sign when no offset can be read after it.
  std::string_view amount = text.substr(1);
  std::chrono::seconds offset{};
  if (!take(amount, {"%H:%M", "%H%M", "%H"}, offset)) return {};
  const int sign = text[0] == '-' ? -1 : 1;
  text = amount;
  return sign * static_cast<int>(offset.count());
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const date::sys_seconds midnight = date::sys_days(date::year(year) / month / day);
  *this = from_unix(midnight.time_since_epoch().count() + hour * kSecondsPerHour + minute * kSecondsPerMinute + second);
}

// The epoch is added first so that negative seconds can count back from 1970. In the other order
// -1 would be clamped to 0 and lost.
DateTime DateTime::from_unix(int64_t seconds) { return DateTime().add_seconds(kUnixEpoch).add_seconds(seconds); }

std::optional<DateTime> DateTime::parse(std::string_view text) {
  const std::optional<WrittenTime> written = parse_written_time(text);
  return written ? std::optional(written->time) : std::nullopt;
}

DateTime DateTime::add_seconds(int64_t seconds) const {
  DateTime result;
  // Clamping the step, not the sum, stops at either end of the range without the addition ever
  // overflowing.
  result.seconds_ = seconds_ + std::clamp(seconds, -seconds_, kLastSecond - seconds_);
  return result;
}

int DateTime::year() const { return int{date::year_month_day(date::floor<date::days>(to_clock(*this))).year()}; }

int64_t DateTime::to_unix() const { return seconds_ - kUnixEpoch; }

std::string DateTime::text() const {
  return date::format(std::locale::classic(), "%Y/%m/%d %H:%M:%S", to_clock(*this));
}

std::optional<WrittenTime> parse_written_time(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  skip(text, kSpace);
  date::year_month_day day{};
  // Four digits before the first other character mean that the year leads, as in "2024/1/5";
  // "1/5/2024" goes to the other forms.
  const bool year_first = text.find_first_not_of("0123456789") == 4;
  const bool dated = year_first ? take(text, {"%Y/%m/%d", "%Y-%m-%d", "%Y.%m.%d"}, day)
                                : take(text, {"%m/%d/%Y", "%d.%m.%Y", "%a, %d %b %Y"}, day);
  if (!dated || !day.ok() || int{day.year()} < 1) return {};

  skip(text, " T");
  const std::chrono::seconds time = take_time(text);
  skip(text, kSpace);
  const std::optional<int> offset = take_zone(text);
  skip(text, kSpace);
  if (!text.empty() || time >= date::days(1)) return {};
  // The offset is reported, not applied: "2024/01/01 09:00 +09:00" gives 09:00 with an offset of
  // 32400.
  return WrittenTime{DateTime::from_unix((date::sys_days(day) + time).time_since_epoch().count()), offset};
}

}  // namespace dz
