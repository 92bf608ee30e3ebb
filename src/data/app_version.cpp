/*
 * Turns both texts into major and minor numbers and compares those, so that 1.10 is newer than
 * 1.9, while 1.2.4 is not newer than 1.2.3.
 */
#include "data/app_version.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace dz {
namespace {

std::optional<std::array<int, 2>> major_minor(std::string_view version) {
  std::array<int, 2> numbers{};
  for (int& number : numbers) {
    const std::string_view part = version.substr(0, version.find('.'));
    const auto [end, error] = std::from_chars(part.begin(), part.end(), number);
    if (error != std::errc{} || end != part.end()) return std::nullopt;
    // The `min` keeps the step over the dot inside a text that has none: "1" leaves an empty
    // second part, which fails to parse.
    version.remove_prefix(std::min(version.size(), part.size() + 1));
  }
  return numbers;
}

}  // namespace

bool is_newer_version(std::string_view saved, std::string_view running) {
  const auto saved_numbers = major_minor(saved);
  const auto running_numbers = major_minor(running);
  return saved_numbers && running_numbers && *saved_numbers > *running_numbers;
}

}  // namespace dz
