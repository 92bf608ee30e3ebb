/*
 * Writes numbers for a reader and fills them into patterns. `format_list` walks the pattern once
 * and hands what stands between braces to `fill`, which picks the argument and passes its style to
 * `format_number`. There the number is first written in its shortest decimal form, and a style
 * then works on that string of digits, not on the value. A bad style or placeholder comes back as
 * an empty optional, which the callers turn into an unstyled number or the pattern's own text.
 */
#include "engine/text/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace dz {
namespace {

struct NumberStyle {
  size_t min_digits = 1;
  size_t min_decimals = 0;
  size_t max_decimals = 0;
  bool grouped = false;
};

/// A number of one or two digits that is the whole of `text`.
std::optional<size_t> small_number(std::string_view text) {
  if (text.empty() || text.size() > 2) return {};
  size_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end, so "1x" and "-1" are refused.
  if (std::from_chars(text.data(), end, value).ptr != end) return {};
  return value;
}

std::optional<NumberStyle> parse_style(std::string_view style) {
  if (style.empty()) return {};
  if (style.find_first_not_of("0#.") == style.npos) {
    const std::string_view whole = style.substr(0, style.find('.'));
    // Without a point `whole` is the entire style, and the `min` keeps the start within it, so
    // that `decimals` is empty. "0.0#" gives one digit, at least one decimal and at most two.
    const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
    const auto zeros = [](std::string_view part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
    return NumberStyle{zeros(whole), zeros(decimals), decimals.size()};
  }
  const bool integral = style[0] == 'D';
  // A bare `D` asks for one digit, a bare `F` or `N` for two decimals.
  const std::optional<size_t> count = style.size() == 1 ? (integral ? 1 : 2) : small_number(style.substr(1));
  if (!count) return {};
  if (integral) return NumberStyle{.min_digits = *count};
  if (style[0] == 'F' || style[0] == 'N') return NumberStyle{1, *count, *count, style[0] == 'N'};
  return {};
}

std::string shortest_form(const FormatArg& value) {
  if (value.kind == FormatArg::Kind::integer) return std::to_string(value.integer);
  // Also catches negative zero, which would otherwise be written "-0".
  if (value.real == 0) return "0";
  char buffer[400];  // Holds any double without an exponent.
  const auto write = [&](auto real) {
    return std::string(buffer, std::to_chars(buffer, std::end(buffer), real, std::chars_format::fixed).ptr);
  };
  // A float goes back to its own type first: 0.1f is then "0.1", not the longer digits of the
  // double it was widened to.
  return value.kind == FormatArg::Kind::single ? write(static_cast<float>(value.real)) : write(value.real);
}

void increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  // All digits were nines: "99" has become "00" and now grows to "100".
  digits.insert(0, 1, '1');
}

/// `number` with its decimal point written as `marks` say.
std::string with_decimal_mark(std::string number, const NumberMarks& marks) {
  if (const size_t point = number.find('.'); point != number.npos) number.replace(point, 1, marks.decimal);
  return number;
}

/// Rounds the decimal digits rather than the binary value, so that 0.35 becomes 0.4 as a reader expects.
std::string apply_style(std::string_view number, const NumberStyle& style, const NumberMarks& marks) {
  const bool negative = number.starts_with('-');
  number.remove_prefix(negative);
  const size_t point = std::min(number.find('.'), number.size());
  std::string digits(number);
  digits.erase(point, 1);
  // Keeps one digit beyond the last decimal, cutting or padding with zeros. For 0.35 with `F1`,
  // "035" stays whole, its 5 rounds up, and "03" becomes "04", which splits into "0" and "4".
  digits.resize(point + style.max_decimals + 1, '0');
  const bool round_up = digits.back() >= '5';
  digits.pop_back();
  if (round_up) increment(digits);

  // Counted from the back, since a carry may have added a digit in front.
  std::string whole = digits.substr(0, digits.size() - style.max_decimals);
  std::string decimals = digits.substr(whole.size());
  while (decimals.size() > style.min_decimals && decimals.back() == '0') decimals.pop_back();
  if (whole.size() < style.min_digits) whole.insert(0, style.min_digits - whole.size(), '0');
  // Goes from the right and stops at three digits or fewer, so no mark leads: 1234567 becomes
  // 1234,567 and then 1,234,567.
  for (size_t at = whole.size(); style.grouped && at > 3;) whole.insert(at -= 3, marks.group);
  // Looks at the rounded digits, so that -0.04 with `F1` is "0.0" and not "-0.0".
  if (negative && digits.find_first_not_of('0') != digits.npos) whole.insert(0, 1, '-');
  return decimals.empty() ? whole : whole.append(marks.decimal).append(decimals);
}

/// `inside` is what stands between a placeholder's braces.
std::optional<std::string> fill(std::string_view inside, std::initializer_list<FormatArg> args,
                                const NumberMarks& marks) {
  const size_t colon = inside.find(':');
  const std::optional<size_t> index = small_number(inside.substr(0, colon));
  if (!index || *index >= args.size()) return {};
  return format_number(args.begin()[*index], colon == inside.npos ? "" : inside.substr(colon + 1), marks);
}

}  // namespace

std::string format_number(FormatArg value, std::string_view style, const NumberMarks& marks) {
  if (value.kind == FormatArg::Kind::text) return std::string(value.text);
  const std::string number = shortest_form(value);
  const std::optional<NumberStyle> parsed = parse_style(style);
  // Infinity and NaN have no digits to round, so they skip the style.
  return parsed && std::isfinite(value.real) ? apply_style(number, *parsed, marks) : with_decimal_mark(number, marks);
}

std::string format_list(std::string_view pattern, std::initializer_list<FormatArg> args, const NumberMarks& marks) {
  std::string result;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const std::string_view rest = pattern.substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Steps over the first of the doubled braces; the line after the branches writes a single
      // one.
      ++at;
    } else if (const size_t close = rest[0] == '{' ? rest.find('}') : rest.npos; close != rest.npos) {
      if (const std::optional<std::string> filled = fill(rest.substr(1, close - 1), args, marks)) {
        result += *filled;
        // Moves to the closing brace, which the loop then steps over. What was filled in is not
        // scanned again, so braces in an argument stay as they are.
        at += close;
        continue;
      }
    }
    result += rest[0];
  }
  return result;
}

}  // namespace dz
