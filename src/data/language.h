#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/text_id.h"
#include "platform/fields.h"

namespace dz {

/// One language's texts, in the order of `TextList`.
struct UILanguageData {
  std::vector<std::string> ui_obj;
  std::vector<std::string> ui2_obj;
  std::vector<std::string> ui3_obj;
  std::vector<std::string> ui4_obj;
  std::vector<std::string> ui_script;
  std::vector<std::string> ui2_script;
  std::vector<std::string> chipset_name;
  std::vector<std::string> chipset_content;
  std::vector<std::string> chipset_content2;
  std::vector<std::string> drone_name;
  std::vector<std::string> drone_content;
  std::vector<std::string> item_option_content;
  std::vector<std::string> stat_name;
  std::vector<std::string> stat_content1;
  std::vector<std::string> stat_content2;
  std::vector<std::string> artifact_name;
  std::vector<std::string> artifact_content;
  std::vector<std::string> event_title;
  std::vector<std::string> event_content;
  std::vector<std::string> event_select_text;
  std::vector<std::string> event_select_result;
  std::vector<std::string> chapter_title;
  std::vector<std::string> chapter_content;
  std::vector<std::string> dialog;

  /// Throws `ContentError`, naming the list and the index, when there is no such text.
  const std::string& at(TextId id) const;

  DZ_FIELDS(ui_obj, ui2_obj, ui3_obj, ui4_obj, ui_script, ui2_script, chipset_name, chipset_content, chipset_content2,
            drone_name, drone_content, item_option_content, stat_name, stat_content1, stat_content2, artifact_name,
            artifact_content, event_title, event_content, event_select_text, event_select_result, chapter_title,
            chapter_content, dialog)
};

/// One language's asset.
struct LanguageSO {
  UILanguageData uILanguageData;
};

/// In the order of `DataManager::lan_so`.
inline constexpr std::string_view kLanguageCodes[] = {"de", "en", "es",     "fr",     "it", "ja",
                                                      "ko", "pt", "zh-chs", "zh-cht", "id", "ar"};

/// `code` if the game has that language, else "en".
std::string_view known_language(std::string_view code);

/// The game's language for a system locale such as "pt_BR" or "zh-Hant"; "en" when it has none for it.
std::string_view language_of_locale(std::string_view locale);

}  // namespace dz
