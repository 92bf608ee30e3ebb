/*
 * Looks up texts by list and index, and reduces a system locale to one of the codes in
 * `kLanguageCodes`. The locale is first flattened to lower-case letters and hyphens, then matched
 * by its language part, with Chinese split by script or region. What matches nothing ends as "en".
 */
#include "data/language.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/text/format.h"
#include "platform/json_records.h"

namespace dz {

const std::string& UILanguageData::at(TextId id) const {
  const auto lists = visit_fields([](const auto&... all) { return std::array{&all...}; });
  // `id.list` indexes this array, so `DZ_FIELDS` must keep the order of `TextList`; only a
  // differing count fails to compile.
  static_assert(std::tuple_size_v<decltype(lists)> == kTextListCount);
  const auto list = static_cast<size_t>(id.list);
  if (id.index < 0 || id.index >= count_of(*lists[list])) {
    throw ContentError(format("There is no text {0}[{1}]", json::keys_of<UILanguageData>()[list], id.index));
  }
  return (*lists[list])[id.index];
}

std::string_view known_language(std::string_view code) {
  const auto found = std::ranges::find(kLanguageCodes, code);
  return found == std::end(kLanguageCodes) ? "en" : *found;
}

std::string_view language_of_locale(std::string_view locale) {
  std::string tag;
  for (const unsigned char letter : locale) tag += std::isalpha(letter) ? static_cast<char>(std::tolower(letter)) : '-';
  const std::string language = tag.substr(0, tag.find('-'));
  // Android still names Indonesian by the code it had before "id".
  if (language == "in") return "id";
  // The returned view points into constant text, not into `language`, which ends with this call.
  if (language != "zh") return known_language(language);

  // A script, where one is named, comes before the region and decides.
  const auto starts_with = [&](const char* prefix) { return tag.starts_with(prefix); };
  if (std::ranges::any_of(std::array{"zh-hans", "zh-chs", "zh-cn", "zh-sg"}, starts_with)) return "zh-chs";
  if (std::ranges::any_of(std::array{"zh-hant", "zh-cht", "zh-tw", "zh-hk", "zh-mo"}, starts_with)) return "zh-cht";
  return "en";
}

}  // namespace dz
