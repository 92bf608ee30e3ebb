/*
 * Changes the player's settings and shows them on the settings panel. A typical switch edits the
 * save, applies the change to the sound or the joystick where needed, and ends in `switched`,
 * which saves and rewrites the panel from the record. The account part is drawn from the signed-in
 * user and the platform together with the save. Other buttons open links, ask for a review, copy
 * the user id or replay the ending.
 */
#include "lobby/settings_panel.h"

#include "battle/flow/play_manager.h"
#include "lobby/settings_view.h"
#include "lobby/talvorn_manager.h"
#include "platform/platform.h"
#include "services/services.h"
#include "texts/modes.h"

namespace dz {
namespace {

// The login and pad numbers are stored in the save, so their meaning has to stay the same. A
// `pad_type` of 0 is the hidden pad.
constexpr int kGoogleLogin = 1;
constexpr int kAppleLogin = 2;
constexpr int kLoudest = 3;
constexpr int kFloatingPad = 1;
constexpr int kFixedPad = 2;
constexpr float kPadAlpha = 0.77f;
/// The ending can be watched again once the chapter after it is open.
constexpr int kFinaleChapter = 49;

void show_switch(Button& button, bool on, std::string_view text) {
  skin::set_tone(button, on ? skin::Tone::secondary : skin::Tone::quiet);
  button.label->set_text(text);
}

std::string volume_line(int level) {
  constexpr const char* kMarkers[] = {"3 2 <color=#FFBB28>1</color></size>", "3 <color=#FFBB28>2</color> 1</size>",
                                      "<color=#FFBB28>3</color> 2 1</size>"};
  // A level outside 1 to 3 gets no markers; level 2 gives 3 2 1 with the 2 in colour.
  return std::string("\n<size=24>Vol.") + (level >= 1 && level <= kLoudest ? kMarkers[level - 1] : "");
}

// Also true for an empty text, so a caller for whom that matters has to test it apart.
bool all_digits(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace

SettingsPanel::SettingsPanel(Node& node, TalvornManager& lobby)
    : Component(node), lobby_(lobby), game_(lobby.game), view_(std::make_unique<SettingsView>(lobby, *this)) {}

SettingsPanel::~SettingsPanel() = default;

void SettingsPanel::refresh_config_panel() {
  // The backend reports its user before the record and the texts have been loaded.
  if (game_.data.uILanguageData.ui_script.empty()) return;
  refresh_account();

  const PlayerData& save = game_.save();
  const SettingsView& view = *view_;
  // A code that is not in the list shows the first choice, without changing the save.
  const auto language = std::ranges::find(kLanguageChoices, save.language_code, &LanguageChoice::code);
  view.language->label->set_text((language == kLanguageChoices.end() ? kLanguageChoices[0] : *language).name);
  show_switch(*view.music, save.musicOn,
              save.musicOn ? game_.text(Text::music_on) + volume_line(save.musicVol) : game_.text(Text::music_off));
  show_switch(*view.sound, save.soundOn,
              save.soundOn ? game_.text(Text::sound_on) + volume_line(save.soundVol) : game_.text(Text::sound_off));
  show_switch(*view.status, save.statusOn, game_.text(save.statusOn ? Text::numbers_on : Text::numbers_off));
  show_switch(*view.vibrate, save.vibrateOn, game_.text(save.vibrateOn ? Text::shake_on : Text::shake_off));
  const TextId pad = save.pad_type == kFloatingPad ? Text::pad_floating
                     : save.pad_type == kFixedPad  ? Text::pad_fixed
                                                   : Text::pad_hidden;
  show_switch(*view.pad, pad != Text::pad_hidden, game_.text(pad));

  // A desktop has no store that asks for a review in the game; the store page is beside it.
  view.review->set_active(game_.platform.device.platform() != PlatformKind::desktop);
  view.version->set_text("VERSION : " + game_.platform.device.app_version());
  view.ending_btn_config->set_active(game_.data.get_latest_opened_chapter() > kFinaleChapter);
  view.privacy->set_active(game_.services.ads.privacy_options_required());
}

void SettingsPanel::refresh_account() {
  PlayerData& save = game_.save();
  const SettingsView& view = *view_;
  const User* user = game_.services.firebase.current_user();
  const PlatformKind platform = game_.platform.device.platform();
  const auto show_badge = [&](const char* icon, const char* name) {
    view.provider_icon->set_sprite(icon);
    view.provider_name->set_text(name);
  };

  view.signed_in_controls->set_active(user);
  view.sign_in_buttons->set_active(!user);
  // Only where there is an Apple client to sign in with.
  view.apple->set_active(platform == PlatformKind::ios && game_.platform.apple);
  view.delete_account_btn->set_active(user && platform == PlatformKind::ios);
  // Shown to a signed-in player whose record has no user id or, on Android, when the stored and
  // the current id both consist of digits: 123 with 456 shows it, 123 with a56 does not.
  view.account_notice->set_active(user && (save.user_id.empty() || (platform == PlatformKind::android &&
                                                                    all_digits(save.user_id) && all_digits(user->id))));
  view.config_user_id_text->set_text(user ? game_.text(Text::user_id_line, user->id) : game_.text(Text::guest_notice));
  if (!user) return show_badge("icon_guest", "GUEST");

  // Google and Apple override the stored state. For another provider the stored state decides, so
  // 1 still shows Google and 0 shows the question marks.
  if (user->provider() == Provider::google) save.login_state = kGoogleLogin;
  if (user->provider() == Provider::apple) save.login_state = kAppleLogin;
  if (save.login_state == kAppleLogin) return show_badge("icon_apple", "Apple");
  save.login_state == kGoogleLogin ? show_badge("icon_google", "GOOGLE") : show_badge("icon_guest", "???");
}

// A hidden pad is a floating joystick with an alpha of 0, not a mode of its own.
void SettingsPanel::refresh_pad() {
  const int type = game_.save().pad_type;
  Joystick& joystick = lobby_.battle().joystick();
  joystick.mode = type == kFixedPad ? Joystick::Mode::fixed : Joystick::Mode::floating;
  joystick.pad_alpha = type > 0 ? kPadAlpha : 0;
}

// `language_set` calls this again to move the highlight, so the marks are recomputed for the whole
// list and the panel may already be open.
void SettingsPanel::config_languageBtn() {
  game_.play(Clip::ui_click);
  view_->language_panel.show();
  for (int index = 0; index < count_of(kLanguageChoices); ++index) {
    const bool chosen = kLanguageChoices[index].code == game_.save().language_code;
    Button& button = *view_->language_texts[index];
    skin::set_tone(button, chosen ? skin::Tone::secondary : skin::Tone::quiet);
    button.label->set_color(chosen ? skin::kText : skin::kQuiet);
  }
}

void SettingsPanel::language_set(int m_target) {
  const std::string_view code = kLanguageChoices[m_target].code;
  if (game_.save().language_code == code) return;
  // The code is stored first, as the loading is not told it by an argument, and the panels are
  // redrawn last, when the new texts are there.
  game_.save().language_code = code;
  game_.data.LoadLanguageData();
  game_.data.savePlayerData();
  config_languageBtn();
  refresh_config_panel();
  // The counters' numbers are written as the language writes them.
  lobby_.refresh_top_bar();
}

bool SettingsPanel::close_language_panel() {
  const bool was_open = view_->language_panel.active();
  view_->language_panel.hide();
  return was_open;
}

void SettingsPanel::config_musicBtn() { cycle_volume(game_.save().musicOn, game_.save().musicVol); }
void SettingsPanel::config_soundBtn() { cycle_volume(game_.save().soundOn, game_.save().soundVol); }

// Works on the save's own fields: taps go from 3 to 2 to 1 to off and back to 3. Switching off
// leaves the level at 1, but switching on sets it to 3.
void SettingsPanel::cycle_volume(bool& on, int& level) {
  if (on && level > 1) {
    --level;
  } else if (on) {
    on = false;
  } else {
    on = true;
    level = kLoudest;
  }
  lobby_.refresh_sound_bgm();
  switched();
}

void SettingsPanel::config_statusBtn() {
  game_.save().statusOn = !game_.save().statusOn;
  switched();
}

void SettingsPanel::config_vibrateBtn() {
  game_.save().vibrateOn = !game_.save().vibrateOn;
  switched();
}

void SettingsPanel::config_vpadBtn() {
  int& type = game_.save().pad_type;
  // Goes 0, 1, 2 and back to 0; a larger stored value also returns to 0.
  type = type >= kFixedPad ? 0 : type + 1;
  refresh_pad();
  switched();
}

/// A switch is stored at once, so that it outlasts the app being closed before the next save.
void SettingsPanel::switched() {
  game_.data.savePlayerData();
  refresh_config_panel();
  game_.play(Clip::ui_click);
}

void SettingsPanel::config_gdpr_option() { game_.services.ads.ShowPrivacyOptionsForm(); }

void SettingsPanel::config_patch_btn() {
  const Links& links = game_.platform.settings.links;
  // Goes by the language of the device, not the one chosen in the game.
  const bool korean = language_of_locale(game_.platform.device.system_language()) == "ko";
  open_link(korean ? links.community_board : links.chat_invite);
}

void SettingsPanel::discord_btn() { open_link(game_.platform.settings.links.chat_invite2); }

// Goes straight to the store page, while `config_reviewBtn` asks for the review through the
// platform.
void SettingsPanel::config_reviewBtn2() {
  game_.play(Clip::ui_click);
  game_.save().did_review = true;
  open_link(game_.platform.settings.links.store_page);
}

void SettingsPanel::open_link(const std::string& url) {
  if (!game_.platform.device.open_url(url)) lobby_.show_alert(game_.text(Text::link_not_set));
}

void SettingsPanel::config_reviewBtn() {
  game_.play(Clip::ui_click);
  game_.save().did_review = true;
  // The flag keeps a second tap from starting another request while one is running.
  if (!android_reviewing) ReqeustReviews();
}

void SettingsPanel::ReqeustReviews() {
  android_reviewing = true;
  // Launching needs a successful request, so it starts in that callback. Both callbacks use
  // `this`, so the panel has to exist until they have run.
  game_.platform.review->request([this](const Outcome& requested) {
    if (!requested.ok()) return;
    game_.platform.review->launch([this](const Outcome& launched) { android_reviewing = !launched.ok(); });
  });
}

void SettingsPanel::copy_id() {
  game_.platform.device.set_clipboard(game_.save().user_id);
  game_.play(Clip::ui_click);
}

void SettingsPanel::show_ending() { lobby_.story.show_ending(); }

}  // namespace dz
