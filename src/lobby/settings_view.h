/*
 * Declares the widgets of the settings page and the languages it offers. The view is a set of
 * plain pointers filled once by its constructor, through which its owner later changes captions
 * and visibility. It holds no settings itself.
 */
#pragma once

#include "presentation/skin.h"

namespace dz {

class SettingsPanel;
class TalvornManager;

// Both views point at string literals, so copies of a choice stay valid for the whole run.
struct LanguageChoice {
  std::string_view code;
  std::string_view name;
};

/// In the order of the language panel.
inline constexpr std::array<LanguageChoice, 12> kLanguageChoices{{{"en", "English"},
                                                                  {"ko", "한국어"},
                                                                  {"ja", "日本語"},
                                                                  {"de", "Deutsch"},
                                                                  {"it", "Italiano"},
                                                                  {"fr", "Français"},
                                                                  {"es", "Español"},
                                                                  {"pt", "Português"},
                                                                  {"zh-chs", "简体中文"},
                                                                  {"zh-cht", "繁體中文"},
                                                                  {"id", "Indonesia"},
                                                                  {"ar", "العربية"}}};

// The pointers have no default values: each is set by the constructor or by a builder it calls, so
// a new field needs its line there too.
struct SettingsView {
  SettingsView(TalvornManager& lobby, SettingsPanel& settings);

  ScrollList* page;

  Image* provider_icon;
  Label* provider_name;
  Label* config_user_id_text;
  Label* account_notice;
  // This grid and sign_in_buttons are separate boxes of one card, so each is shown or hidden as a
  // whole.
  Box* signed_in_controls;
  Box* sign_in_buttons;
  Button* apple;
  Button* delete_account_btn;

  Button* language;
  Button* music;
  Button* sound;
  Button* status;
  Button* vibrate;
  Button* pad;

  /// The store's own review, which a desktop lacks.
  Button* review;
  Button* ending_btn_config;
  Button* privacy;
  Label* version;

  skin::Popup language_panel;
  // Parallel to kLanguageChoices: entry i is the button for choice i.
  std::vector<Button*> language_texts;

 private:
  void build_account(TalvornManager& lobby, SettingsPanel& settings);
  void build_switches(SettingsPanel& settings);
  void build_links(TalvornManager& lobby, SettingsPanel& settings);
  void build_languages(TalvornManager& lobby, SettingsPanel& settings);
};

}  // namespace dz
