/*
 * Copies fetched text values into the tuning switches. Each entry must parse as a finite number
 * before it is matched by key, so a bad one is skipped and its switch keeps its value while the
 * others still apply.
 */
#include "services/ab_values.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "platform/settings.h"

namespace dz {
namespace {

// An integer switch missing from this table is not overwritten by a fetch.
constexpr std::pair<std::string_view, int AbValues::*> kIntegerKeys[] = {
    {"ab_all_enemy_hp_add_per", &AbValues::ab_all_enemy_hp_add_per},
    {"ab_ebullet_speed_add_per", &AbValues::ab_ebullet_speed_add_per},
    {"abcd_gacha_good", &AbValues::abcd_gacha_good},
    {"ab_starting_hard", &AbValues::ab_starting_hard},
    {"abc_no_tut_skip", &AbValues::abc_no_tut_skip},
    {"ab_first_artifact", &AbValues::ab_first_artifact},
    {"ab_until_lvn_new_chipset", &AbValues::ab_until_lvn_new_chipset},
    {"ab_add_medikit_drop_rate_until_chapter10", &AbValues::ab_add_medikit_drop_rate_until_chapter10},
    {"ab_discord_banner_active", &AbValues::ab_discord_banner_active},
    {"ab_real_hard_flag", &AbValues::ab_real_hard_flag},
};

// The whole text must be the number: "12abc" and an empty text both give nothing.
template <class Number>
std::optional<Number> parse(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

void read_remote_values(const RemoteValues& remote, AbValues& values) {
  for (const auto& [key, text] : remote.entries) {
    const std::optional<float> real = parse<float>(text);
    // `from_chars` accepts "inf" and "nan" as floats, hence the second test.
    if (!real || !std::isfinite(*real)) continue;
    if (key == "ab_ortho_size" && *real > 0) values.ab_ortho_size = *real;
    for (const auto& [name, field] : kIntegerKeys) {
      // Parsing the text again as an integer keeps digits that a float loses: 16777217 would
      // become 16777216. Text such as "2.5" fails that parse and falls back to the float.
      if (key == name) values.*field = static_cast<int32_t>(parse<int64_t>(text).value_or(to_int(*real)));
    }
  }
}

}  // namespace dz
