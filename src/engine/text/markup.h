#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace dz {

/// One character and what the tags around it ask for.
struct StyledChar {
  char32_t code = 0;
  std::optional<Color> color;
  /// 0 for the text's own size.
  float size = 0;
  bool bold = false;
};

/// Reads UTF-8 with `<color=#hex|name>`, `<size=N>` and `<b>`, which nest. A tag left open lasts to the end, a closing
/// tag with nothing to close is dropped, and anything else in angle brackets is ordinary text.
std::vector<StyledChar> parse_markup(std::string_view text);

std::string strip_tags(std::string_view text);

}  // namespace dz
