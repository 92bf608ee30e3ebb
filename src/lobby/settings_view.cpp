/*
 * Builds the widgets of the settings page and of the language panel, and keeps pointers to those
 * whose look or text depends on state. The constructor makes the scroll list, then four builders
 * fill it section by section, top to bottom. No saved setting is read here: captions that depend
 * on one start blank. Presses go to SettingsPanel methods, except for signing in and out, deleting
 * the account and resetting the data, which go straight to the lobby's own services.
 */
#include "lobby/settings_view.h"

#include "lobby/accounts.h"
#include "lobby/confirmation.h"
#include "lobby/settings_panel.h"
#include "lobby/talvorn_manager.h"
#include "texts/modes.h"

namespace dz {
namespace {

// Binds a press to a SettingsPanel method. The callback holds the panel by reference and the
// method pointer by value, so the panel must outlive the button.
Button* add_button(Widget& parent, SettingsPanel& settings, const char* name, const Caption& text,
                   void (SettingsPanel::*operation)()) {
  Button& button = skin::quiet_button(parent, name, text, [&settings, operation] { (settings.*operation)(); });
  button.label->wrap().font_size(26);
  return &button;
}

}  // namespace

// The page has to exist before any builder runs, since they all add to it. Their order is the
// order of the sections on screen.
SettingsView::SettingsView(TalvornManager& lobby, SettingsPanel& settings)
    : page(skin::scroll(lobby.main_panel_trs(Tab::kSettings)).fill().pad(24, 12).gravity(kTop).ptr()) {
  build_account(lobby, settings);
  build_switches(settings);
  build_links(lobby, settings);
  build_languages(lobby, settings);
}

// The sign-in column and the signed-in grid are both built whatever the account's state, and kept
// by pointer so that either can be switched without a rebuild.
void SettingsView::build_account(TalvornManager& lobby, SettingsPanel& settings) {
  skin::section(*page, Text::settings_account);
  Box& card = skin::card(*page);
  Box& badge = skin::row(card, 16);
  provider_icon = &skin::image(badge, {}, 80);
  Box& words = skin::column(badge, 2).grow();
  provider_name = skin::heading(words).leading().ptr();
  config_user_id_text = skin::quiet(words).leading().ptr();
  account_notice = skin::quiet(card, Text::account_notice).tinted(skin::kGold).ptr();

  // lobby.accounts() is called inside each callback, at the press, so building the view asks
  // nothing of the accounts.
  sign_in_buttons = &skin::column(card);
  skin::primary(*sign_in_buttons, "google_login", Text::sign_in_google, [&lobby] { lobby.accounts().google_login(); });
  apple = &skin::secondary(*sign_in_buttons, "apple_login", Text::sign_in_apple,
                           [&lobby] { lobby.accounts().apple_login(); });

  signed_in_controls = &skin::grid(card, 2);
  add_button(*signed_in_controls, settings, "copy_id", Text::copy_user_id, &SettingsPanel::copy_id);
  // Its caption is as large as its neighbour's.
  skin::secondary(*signed_in_controls, "logout", Text::sign_out, [&lobby] { lobby.accounts().logout(); })
      .label->wrap()
      .font_size(26);
  // Placed in the card itself and in neither group, so its visibility has to be set on its own.
  delete_account_btn = &skin::danger(card, "show_delete_account_panel", Text::delete_account,
                                     [&lobby] { lobby.accounts().show_delete_account_panel(); });
}

// Each caption starts as a single space and must be set later through the kept pointer. The
// minimum height of 104 holds the grid's rows open until then.
void SettingsView::build_switches(SettingsPanel& settings) {
  skin::section(*page, Text::settings_game);
  Box& grid = skin::grid(*page, 2);
  const auto add = [&](const char* name, void (SettingsPanel::*operation)()) {
    return add_button(grid, settings, name, " ", operation)->min_size(0, 104).ptr();
  };
  music = add("config_musicBtn", &SettingsPanel::config_musicBtn);
  sound = add("config_soundBtn", &SettingsPanel::config_soundBtn);
  status = add("config_statusBtn", &SettingsPanel::config_statusBtn);
  vibrate = add("config_vibrateBtn", &SettingsPanel::config_vibrateBtn);
  pad = add("config_vpadBtn", &SettingsPanel::config_vpadBtn);
  language = add("config_languageBtn", &SettingsPanel::config_languageBtn);
  skin::image(*language, "icon_language", 52);
  skin::set_tone(*language, skin::Tone::secondary);
}

// Only the review, privacy and ending buttons are kept, as the ones that can be changed later. The
// other links stay as built.
void SettingsView::build_links(TalvornManager& lobby, SettingsPanel& settings) {
  skin::section(*page, Text::settings_more);
  Box& grid = skin::grid(*page, 2);
  add_button(grid, settings, "config_patch_btn", Text::community_link, &SettingsPanel::config_patch_btn);
  add_button(grid, settings, "discord_btn", Text::chat_link, &SettingsPanel::discord_btn);
  review = add_button(grid, settings, "config_reviewBtn", Text::rate_game, &SettingsPanel::config_reviewBtn);
  add_button(grid, settings, "config_reviewBtn2", Text::store_link, &SettingsPanel::config_reviewBtn2);
  privacy = add_button(grid, settings, "config_gdpr_option", Text::privacy_options, &SettingsPanel::config_gdpr_option);
  ending_btn_config = add_button(grid, settings, "show_ending", Text::replay_ending, &SettingsPanel::show_ending);

  // Pressing the reset button only opens this question; resetData() is run from the popup's own
  // callback. The popup handle is a local, so the button captures it by value.
  const skin::Popup reset_panel =
      confirm_destruction(lobby.game.layers.popups, "reset_panel", Text::reset_game, Text::reset_game_question,
                          "resetData", [&lobby] { lobby.game.data.resetData(); });
  skin::quiet_button(grid, "show_reset_panel", Text::reset_game, [reset_panel] { reset_panel.show(); })
      .label->wrap()
      .font_size(26);
  version = &skin::quiet(*page);
}

// A button's index is its place in kLanguageChoices, and language_set() receives that same number:
// the third button, index 2, passes 2 for "ja". The index is captured by value because the loop
// goes on changing it.
void SettingsView::build_languages(TalvornManager& lobby, SettingsPanel& settings) {
  language_panel = skin::popup(lobby.game.layers.lobby, "language_panel", Text::language_title);
  Box& grid = skin::grid(*language_panel.body, 2);
  for (int index = 0; index < count_of(kLanguageChoices); ++index) {
    language_texts.push_back(&skin::quiet_button(grid, skin::control("language_set", index),
                                                 kLanguageChoices[index].name,
                                                 [&settings, index] { settings.language_set(index); }));
  }
}

}  // namespace dz
