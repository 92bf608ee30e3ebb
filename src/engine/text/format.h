#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dz {

/// A number or a text to put into a pattern. It only refers to a text, so it must not outlive the call.
struct FormatArg {
  enum class Kind { integer, single, real, text };

  FormatArg(std::integral auto value) : kind(Kind::integer), integer(static_cast<int64_t>(value)) {}
  FormatArg(float value) : kind(Kind::single), real(value) {}
  FormatArg(double value) : kind(Kind::real), real(value) {}
  FormatArg(std::string_view value) : kind(Kind::text), text(value) {}
  FormatArg(const std::string& value) : kind(Kind::text), text(value) {}
  FormatArg(const char* value) : kind(Kind::text), text(value) {}

  Kind kind;
  int64_t integer = 0;
  double real = 0;
  std::string_view text;
};

/// How a reader writes numbers: the mark between groups of three digits and the one before the decimals. The
/// defaults are the ones of English, which is also how numbers are written for the log and for machines.
struct NumberMarks {
  std::string_view group = ",";
  std::string_view decimal = ".";
};

/// `value` in one of these styles, with halves rounded away from zero:
///   `D2` at least two digits     `F1` one decimal     `N0` groups of thousands and no decimals
///   `00`, `0`, `0.#`, `0.##`     a `0` is a digit always written, a `#` one written only when it matters
/// No style, or an unknown one, gives the shortest form that reads back as the same number. A text stays as it is.
/// Only `N` styles group the digits.
std::string format_number(FormatArg value, std::string_view style = {}, const NumberMarks& marks = {});

std::string format_list(std::string_view pattern, std::initializer_list<FormatArg> args, const NumberMarks& marks = {});

/// Fills the placeholders `{0}`, `{1:D2}` of `pattern`; `{{` and `}}` are braces. A placeholder that is malformed or
/// has no argument is left as written.
template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
  return format_list(pattern, {FormatArg(args)...});
}

/// The same, with the numbers written with `marks`.
template <class... Args>
std::string format(const NumberMarks& marks, std::string_view pattern, const Args&... args) {
  return format_list(pattern, {FormatArg(args)...}, marks);
}

}  // namespace dz
