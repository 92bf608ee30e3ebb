/*
 * Turns two failures to start, a save folder already taken and one that is read-only, into text
 * from the language files, and gives nothing for any other error.
 */
#include "app/refusal.h"

#include <algorithm>

#include "data/language.h"
#include "data/record_json.h"
#include "engine/text/format.h"
#include "platform/key_value_store.h"
#include "texts/system.h"

namespace dz {
namespace {

std::string text_in(const std::string& assets, std::string_view code, TextId text) {
  return read_asset<UILanguageData>(assets + "/lang/" + std::string(code) + ".json").at(text);
}

}  // namespace

std::optional<std::string> refusal_message(const std::exception& error, const std::string& assets,
                                           std::string_view system_language) {
  const std::string_view chosen = language_of_locale(system_language);
  if (const auto* taken = dynamic_cast<const FolderTaken*>(&error)) {
    // The other copy's language becomes part of a file name, so it is used only if it is in the
    // list of codes. Any other value falls back to the language chosen for the system.
    const bool known = std::ranges::find(kLanguageCodes, taken->language) != std::end(kLanguageCodes);
    return text_in(assets, known ? std::string_view(taken->language) : chosen, Text::already_running);
  }
  if (const auto* read_only = dynamic_cast<const FolderReadOnly*>(&error)) {
    return format(text_in(assets, chosen, Text::folder_read_only), read_only->folder);
  }
  return std::nullopt;
}

}  // namespace dz
