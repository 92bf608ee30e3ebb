/*
 * Checks date arithmetic at its edges and the reading of dates in the forms that servers and
 * locales write.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(DateTime, CountsAcrossALeapDayAndStopsAtYearOne) {
  const DateTime evening(2024, 2, 28, 23, 30, 15);
  EXPECT_EQ(evening.add_minutes(45).text(), "2024/02/29 00:15:15");
  // Two days after 28 February 2024 is midnight on 1 March, which is 1 day, 29 minutes and 45
  // seconds away.
  const TimeSpan left = evening.date().add_days(2) - evening;
  EXPECT_EQ(std::tuple(left.days(), left.hours(), left.minutes(), left.seconds()), std::tuple(1, 0, 29, 45));
  EXPECT_EQ(DateTime().add_days(-1).text(), "0001/01/01 00:00:00");
  EXPECT_EQ(DateTime::parse(DateTime().text()), DateTime());
}

TEST(DateTime, ReadsCommonFormsAndTheirZones) {
  // An empty offset means that no zone was written, which differs from an offset of 0. For -0330
  // it is -(3 * 3600 + 30 * 60) = -12600 seconds.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"2025/03/04 15:06:07", {}},
      {"2025-03-04T15:06:07.1234567Z", 0},
      {"2025-03-04T15:06:07+09:00\n", 9 * 3600},
      {"2025-03-04 15:06:07 -0330", -12600},
      {"3/4/2025 3:06:07 PM", {}},
      {"04.03.2025 15:06:07", {}},
      {"Tue, 04 Mar 2025 15:06:07 GMT", 0},
  };
  for (const auto& [text, offset] : cases) {
    const std::optional<WrittenTime> written = parse_written_time(text);
    ASSERT_TRUE(written) << text;
    // The time stays as written; the offset is reported beside it and not applied.
    EXPECT_EQ(written->time.text(), "2025/03/04 15:06:07") << text;
    EXPECT_EQ(written->utc_offset, offset) << text;
  }
  EXPECT_EQ(DateTime::parse("2025/03/04 01:02:03"), DateTime(2025, 3, 4, 1, 2, 3));
  for (const char* text : {"", "soon", "2025/02/30 00:00:00", "2025/03/04 25:00:00", "2025/03/04 10:00:00 x"}) {
    EXPECT_FALSE(DateTime::parse(text)) << text;
  }
}

}  // namespace
}  // namespace dz
