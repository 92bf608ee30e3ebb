/*
 * Signs the player in and settles which save survives when the account already has one in the
 * cloud. A login raises the cover and hands over to the Firebase service; its success hook asks
 * the database for the cloud save, and the answer comes back through the loaded_server_data hook.
 * With no cloud save the device's is uploaded at once, otherwise both are shown for the player to
 * pick. A choice or a notice that arrives during a run is kept in a member until
 * offer_waiting_choice is called.
 */
#include "lobby/accounts.h"

#include "battle/flow/play_manager.h"
#include "lobby/boss_challenge.h"
#include "lobby/confirmation.h"
#include "lobby/rewards.h"
#include "lobby/settings_panel.h"
#include "lobby/talvorn_manager.h"
#include "platform/platform.h"
#include "services/services.h"
#include "texts/common.h"
#include "texts/modes.h"

namespace dz {
namespace {

/// What a save holds, for the player to choose by.
struct SaveSummary {
  // Builds the card without figures and keeps pointers to the widgets that fill writes to later,
  // so the same card serves each time the choice is shown.
  SaveSummary(Widget& parent, TextId title, const char* control, skin::Action keep) {
    Box& card = skin::card(parent).gap(10);
    skin::heading(card, title);
    robot = &skin::image(card, {}, 150);
    chapter = skin::heading(card).tinted(skin::kGold).ptr();
    rubies = skin::chip(card, "icon_ruby").amount;
    datachips = skin::chip(card, "icon_datachip").amount;
    skin::secondary(card, control, Text::keep_save, std::move(keep));
  }

  // The chapter shown is the index of the first entry that is still 0: {1, 1, 0, 0} gives 2, and a
  // record with no 0 left gives the length of the array. The body version is clamped, so that a
  // record with a number out of range still names a picture between 0 and kLastBodyVersion.
  void fill(const Context& game, const PlayerData& record) const {
    const auto first_locked = std::ranges::find(record.chapter_opened, 0);
    robot->set_sprite("robot_thumb_", std::clamp(record.dazevez_version, 0, kLastBodyVersion));
    chapter->set_text(game.text(Text::chapter_number, static_cast<int>(first_locked - record.chapter_opened.begin())));
    rubies->set_text(game.number(record.ruby, "N0"));
    datachips->set_text(game.number(record.datachip, "N0"));
  }

  Image* robot;
  Label* chapter;
  Label* rubies;
  Label* datachips;
};

}  // namespace

struct Accounts::View {
  View(const UiLayers& layers, Accounts& accounts)
      : server_load_confirm_panel(
            skin::popup(layers.alerts, "server_load_confirm_panel", Text::save_choice_title, 680)),
        delete_account_panel(confirm_destruction(layers.popups, "delete_account_panel", Text::delete_account,
                                                 Text::delete_account_question, "delete_account_yes",
                                                 [&accounts] { accounts.delete_account_yes(); })),
        loading_cloud_panel(skin::overlay(layers.alerts, "loading_cloud_panel", 0.7f)) {
    skin::body(*server_load_confirm_panel.body, Text::save_choice_question);
    Box& pair = skin::grid(*server_load_confirm_panel.body, 2);
    // The summaries need the grid, which exists only once the popup has a body, and they have no
    // default constructor; hence the optionals filled here.
    cloud.emplace(pair, Text::cloud_save, "server_data_active", [&accounts] { accounts.server_data_active(); });
    device.emplace(pair, Text::device_save, "device_data_active", [&accounts] { accounts.device_data_active(); });
    server_load_confirm_panel.close->hide();

    skin::image(loading_cloud_panel, "ui_refresh", 110).idles(Idle::spin);
    skin::heading(loading_cloud_panel, Text::connecting);
    cancel = skin::quiet_button(loading_cloud_panel, "cancel_sign_in", Text::cancel).snug().ptr();
  }

  /// Among the alerts, since a sign-in that a relaunch finishes may bring it up before the lobby opens.
  skin::Popup server_load_confirm_panel;
  std::optional<SaveSummary> cloud, device;
  skin::Popup delete_account_panel;
  Box& loading_cloud_panel;
  Button* cancel;
};

Accounts::Accounts(Node& node, TalvornManager& lobby)
    : Component(node), lobby_(lobby), game_(lobby.game), view_(std::make_unique<View>(game_.layers, *this)) {
  // The view is built before this, because the callbacks below and the resumed sign-in at the end
  // reach widgets through view_.
  view_->cancel->on_tap = [this] { cancel_cover(); };
  game_.data.hooks.loaded_server_data = [this](bool exists) { loaded_server_data(exists); };
  game_.services.database.on_copy_notice = [this](const std::string& why) {
    // Kept first in either case; in the lobby the call below shows it at once, during a run it
    // waits. A later notice replaces one that has not been shown yet.
    notice_waits_ = why;
    if (!lobby_.battle().playPanel().active()) offer_waiting_choice();
  };
  game_.services.firebase.hooks = {
      .loginSuccess = [this] { loginSuccess(); },
      .inLoginingEnd = [this] { inLoginingEnd(); },
      .refresh_config_panel = [this] { lobby_.settings().refresh_config_panel(); },
      .show_alert = [this](const std::string& text) { lobby_.show_alert(text); },
      .hide_loading_cloud_panel = [this] { show_loading_cloud_panel(false); },
      .hide_delete_account_panel = [this] { hide_delete_account_panel(); },
      .quit_yes_btn = [this] { lobby_.quit_yes_btn(); },
  };
  // This sign-in is already under way, so only the flag and the cover are set, without starting a
  // login again.
  if (game_.services.firebase.resumed_sign_in()) begin_login();
}

// Defaulted here, where View is complete, since the unique_ptr cannot destroy a type that is only
// declared.
Accounts::~Accounts() = default;

void Accounts::show_loading_cloud_panel(bool shown) {
  view_->loading_cloud_panel.set_active(shown);
  // The cancel button appears only for a sign-in or with the deletion panel open; the cover that a
  // season load raises has none. Callers must therefore change inLogining before they call this.
  view_->cancel->set_active(inLogining || view_->delete_account_panel.active());
}

void Accounts::save_data_server() {
  game_.data.savePlayerData();
  save_data_server_only();
}

void Accounts::save_data_server_only() {
  if (const User* user = game_.services.firebase.current_user()) {
    game_.services.database.WriteUserData(user->id, game_.data.GetPlayerDataString());
  }
}

void Accounts::google_login() {
  if (begin_login()) game_.services.firebase.googleLogin();
}

void Accounts::apple_login() {
  if (begin_login()) game_.services.firebase.appleLogin();
}

bool Accounts::begin_login() {
  // Tests and sets the flag in one step: a second login gets false and never reaches the service.
  if (std::exchange(inLogining, true)) return false;
  show_loading_cloud_panel(true);
  return true;
}

void Accounts::loginSuccess() {
  const User* user = game_.services.firebase.current_user();
  user ? game_.services.database.LoadServerData(user->id) : inLoginingEnd();
}

void Accounts::loaded_server_data(bool m_exist_flag) {
  // A run goes on with the record that it began with, and its result is paid into that one.
  choice_waits_ = m_exist_flag && lobby_.battle().playPanel().active();
  if (!m_exist_flag) {
    // Nothing to choose between, so this acts as if the player had kept the device's save: it is
    // stamped with the account and uploaded.
    device_data_active();
  } else if (!choice_waits_) {
    show_choice();
  }
  game_.services.database.loading_server_data_flag = false;
  inLoginingEnd();
}

void Accounts::offer_waiting_choice() {
  // The flag is cleared even if the cloud record is gone by now, so the question is put once at
  // most.
  if (std::exchange(choice_waits_, false) && game_.data.serverPlayerData) show_choice();
  if (!notice_waits_.empty()) lobby_.show_alert(std::exchange(notice_waits_, {}));
}

void Accounts::show_choice() {
  // The cloud record is dereferenced here, so it must be present before this is called.
  view_->cloud->fill(game_, *game_.data.serverPlayerData);
  view_->device->fill(game_, game_.save());
  view_->server_load_confirm_panel.show();
}

void Accounts::cancel_cover() {
  // A deletion can only stop waiting for the browser: once the account is proven, it is as good as gone.
  if (!inLogining) return game_.platform.google->cancel();
  game_.services.firebase.cancel_sign_in();
  inLoginingEnd();
}

// Leaves the same state however often it is called, so success, failure and cancelling can all end
// here.
void Accounts::inLoginingEnd() {
  inLogining = false;
  show_loading_cloud_panel(false);
}

void Accounts::device_data_active() {
  view_->server_load_confirm_panel.hide();
  const User* user = game_.services.firebase.current_user();
  if (!user) return;
  // The id goes in before the save is written and turned into text, so that the device's copy and
  // the cloud's both carry it.
  game_.save().user_id = user->id;
  game_.data.savePlayerData();
  game_.services.database.SaveServer(user->id, game_.data.GetPlayerDataString());
  lobby_.settings().refresh_config_panel();
}

void Accounts::server_data_active() {
  if (!game_.data.serverPlayerData) return;
  // Played on, a record read only in part would go back to the cloud without what this version cannot read.
  const bool read_in_part = game_.data.serverPlayerText.has_value();
  game_.data.ChangeLocalData();
  PlayerData& save = game_.save();
  const Device& device = game_.platform.device;
  // Outside iOS, and anywhere for a record read in part, the save has to pass the version gate
  // before it takes this app's version. A whole record on iOS skips the gate and only gains the
  // account's id if it has none.
  if (device.platform() != PlatformKind::ios || read_in_part) {
    if (!lobby_.pass_version_gate(save.app_version)) return;
    save.app_version = device.app_version();
  } else if (const User* user = game_.services.firebase.current_user(); user && save.user_id.empty()) {
    save.user_id = user->id;
  }

  lobby_.setting_data();
  // The record brings its own language and switches, which the settings page behind this panel shows.
  game_.data.LoadLanguageData();
  lobby_.refresh_sound_bgm();
  lobby_.settings().refresh_pad();
  lobby_.settings().refresh_config_panel();
  lobby_.refresh_top_bar();
  lobby_.rewards().check_reward_getable_alert();
  // It shows an entry of the seasons that the record taken replaced.
  lobby_.boss_challenge().hide_boss_chalenge();
  view_->server_load_confirm_panel.hide();
}

void Accounts::logout() {
  game_.services.firebase.sign_out();
  lobby_.settings().refresh_config_panel();
}

void Accounts::show_delete_account_panel() { view_->delete_account_panel.show(); }

void Accounts::hide_delete_account_panel() { view_->delete_account_panel.hide(); }

void Accounts::delete_account_yes() {
  // Called while the question is still open, this gives the cover its cancel button although
  // inLogining is false, and cancel_cover then takes the deletion branch.
  show_loading_cloud_panel(true);
  game_.services.firebase.DeleteUserAsync();
}

}  // namespace dz
