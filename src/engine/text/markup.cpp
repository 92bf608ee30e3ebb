/*
 * Turns marked-up UTF-8 into characters that each carry their style. Both public functions eat the
 * text from the front: `take_tag` gets the first try at each position, and what it refuses is
 * taken as ordinary text. `Tags` keeps a stack for each kind of tag, and the tops of the stacks
 * style the next character.
 */
#include "engine/text/markup.h"

#include <charconv>

namespace dz {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr float kLargestSize = 300;

// Named colours are tuned to read well on the dark panels.
constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"white", 0xffffff},  {"black", 0x10121f}, {"grey", 0xa5b0d6},   {"gray", 0xa5b0d6},   {"red", 0xff6b79},
    {"green", 0x6ee884},  {"blue", 0x6ab8ff},  {"yellow", 0xffe45c}, {"orange", 0xffa53d}, {"pink", 0xff9ad5},
    {"purple", 0xcf8fff}, {"cyan", 0x00ffea},  {"lime", 0xb4f55a}};

std::optional<Color> parse_color(std::string_view value) {
  for (const auto& [name, hex] : kColorNames) {
    if (value == name) return Color::rgb(hex);
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  uint32_t hex = 0;
  // Refuses anything but hex digits up to the end. Eight of them just fit into 32 bits.
  if (std::from_chars(value.begin() + 1, value.end(), hex, 16).ptr != value.end()) return std::nullopt;
  // The longer form ends in its alpha: "#ff000080" is the colour ff0000 with alpha 128/255.
  return value.size() == 7 ? Color::rgb(hex) : Color::rgb(hex >> 8, static_cast<float>(hex & 255) / 255);
}

/// The tags that are open.
class Tags {
 public:
  /// Whether `tag`, without its brackets, is one.
  bool apply(std::string_view tag) {
    if (tag == "b") return open(bolds_, std::optional(true));
    if (tag.starts_with("color=")) return open(colors_, parse_color(tag.substr(6)));
    if (tag.starts_with("size=")) {
      float size = 0;
      // A number that cannot be read or is out of range leaves `size` at 0, so the lower bound
      // refuses it too. Sizes that are too large are capped instead.
      const bool valid = std::from_chars(tag.begin() + 5, tag.end(), size).ptr == tag.end() && size >= 1;
      return valid && open(sizes_, std::optional(std::min(size, kLargestSize)));
    }
    return (tag == "/b" && close(bolds_)) || (tag == "/color" && close(colors_)) || (tag == "/size" && close(sizes_));
  }

  StyledChar style(char32_t code) const {
    return {code, colors_.empty() ? std::nullopt : std::optional(colors_.back()), sizes_.empty() ? 0 : sizes_.back(),
            !bolds_.empty()};
  }

 private:
  template <class T>
  static bool open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  template <class T>
  static bool close(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    // True even with nothing to close, so that the stray tag is swallowed rather than shown.
    return true;
  }

  // One stack for each kind, so tags of different kinds may close in any order.
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  std::vector<bool> bolds_;
};

/// Takes the tag at the front of `text`, if there is one.
bool take_tag(std::string_view& text, Tags& tags) {
  if (text.front() != '<') return false;
  const size_t end = text.find('>');
  // On refusal `text` is untouched and the caller takes the `<` alone. In "1 < 2 <b>" the first
  // try sees " 2 <b" and fails, yet the real tag is still found later.
  if (end == text.npos || !tags.apply(text.substr(1, end - 1))) return false;
  text.remove_prefix(end + 1);
  return true;
}

char32_t take_character(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // Continuation bytes, leads of overlong pairs and leads beyond Unicode cannot start a character.
  if (lead < 0xc2 || lead > 0xf4) return kReplacement;
  int rest = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  // Keeps the payload bits of the lead: five, four or three of them for one, two or three bytes to
  // follow. The bytes e3 81 82 give 3, then 0xc1, then 0x3042.
  char32_t code = lead & (0x3f >> rest);
  for (; rest > 0; --rest) {
    // The offending byte is not consumed, so it is read again as the start of the next character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code > 0x10ffff ? kReplacement : code;
}

}  // namespace

std::vector<StyledChar> parse_markup(std::string_view text) {
  std::vector<StyledChar> chars;
  Tags tags;
  while (!text.empty()) {
    if (take_tag(text, tags)) continue;
    const char32_t code = take_character(text);
    // Dropping the carriage return makes a Windows line end a single newline.
    if (code != '\r') chars.push_back(tags.style(code == '\t' ? ' ' : code));
  }
  return chars;
}

// Copies bytes without decoding them, so malformed UTF-8, tabs and carriage returns pass through
// unchanged.
std::string strip_tags(std::string_view text) {
  std::string plain;
  Tags tags;
  while (!text.empty()) {
    if (take_tag(text, tags)) continue;
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace dz
