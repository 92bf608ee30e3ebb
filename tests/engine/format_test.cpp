/*
 * Checks number styles, the separators of other languages and the filling of placeholders, by
 * comparing complete output strings.
 */
#include "engine/text/format.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(Format, WritesNumbersInEachStyle) {
  // Halves round away from zero, so 4.5 gives 05 and 2.5 gives 3. Rounding goes by the short
  // decimal form: 0.35f is stored slightly below 0.35 and still gives 0.4. A negative that rounds
  // to zero loses its sign.
  const struct {
    FormatArg value;
    const char* style;
    const char* expected;
  } cases[] = {
      {7, "D2", "07"},         {-7, "D2", "-07"},           {123, "00", "123"},
      {4.5f, "00", "05"},      {0.35f, "F1", "0.4"},        {9.96f, "F1", "10.0"},
      {-0.04f, "F1", "0.0"},   {3, "F2", "3.00"},           {999, "N0", "999"},
      {999.5f, "N0", "1,000"}, {-123456, "N0", "-123,456"}, {int64_t{9007199254740993}, "N0", "9,007,199,254,740,993"},
      {2.f, "0.#", "2"},       {0.25f, "0.#", "0.3"},       {1.5f, "0.##", "1.5"},
      {2.5f, "0", "3"},        {0.1f, "", "0.1"},           {100.f, "", "100"},
      {1.5f, "Q", "1.5"},      {"text", "D2", "text"},
  };
  for (const auto& [value, style, expected] : cases) EXPECT_EQ(format_number(value, style), expected) << style;
}

TEST(Format, WritesTheReadersMarks) {
  const NumberMarks german{".", ","};
  const NumberMarks french{"\u202f", ","};
  EXPECT_EQ(format_number(-1234567, "N0", german), "-1.234.567");
  EXPECT_EQ(format_number(1234567.5, "N0", french), "1\u202f234\u202f568");
  EXPECT_EQ(format_number(9.96f, "F1", german), "10,0");
  EXPECT_EQ(format_number(2.5f, "", german), "2,5");
  EXPECT_EQ(format_number(12345, "D2", german), "12345");
  EXPECT_EQ(format(french, "{0:0.#}\u202f% {1:N0}", 12.5f, 1000), "12,5\u202f% 1\u202f000");
}

TEST(Format, FillsPlaceholdersAndLeavesBadOnesAsWritten) {
  // Text put in for a placeholder is not searched again, so the argument "{0}" stays as it is.
  EXPECT_EQ(format("{1} LV.{0:D2} {{{0}}}", 3, std::string("{0}")), "{0} LV.03 {3}");
  EXPECT_EQ(format("{1} {x} {} {-1} } {0} {0", 5), "{1} {x} {} {-1} } 5 {0");
}

}  // namespace
}  // namespace dz
