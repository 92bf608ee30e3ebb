/*
 * Runs the sign-in to the cloud account and brings the remote values into the game. A credential
 * from Google or Apple, fresh or resumed, ends in `sign_in_with`, which hands it to the backend
 * and reports through `hooks`. Every attempt carries the value that `attempt_` had when it began,
 * and an answer whose number no longer matches is dropped. The backend counts as available only
 * once its dependency check has succeeded; until then there is no current user and a sign-in ends
 * at once.
 */
#include "services/firebase_zorvel_manager.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/text/format.h"
#include "platform/platform.h"
#include "services/applovin_zorvel_manager.h"
#include "services/credentials.h"
#include "services/realtime_database.h"
#include "texts/system.h"

namespace dz {
namespace {

/// From this chapter on the fights are crowded enough to need the wider view, whatever the remote value says.
constexpr int kWideViewChapter = 12;
constexpr float kWideViewSize = 13.2f;

}  // namespace

FirebaseZorvelManager::FirebaseZorvelManager(Platform& platform, DataManager& data, RealtimeDatabase& database,
                                             ApplovinZorvelManager& ads)
    : platform_(platform), data_(data), database_(database), ads_(ads), deletion_(platform, data, hooks) {
  platform_.auth->check_dependencies([this](const Outcome& outcome) {
    if (!outcome.ok()) return log_error("The cloud backend is not available: " + outcome.error);
    InitFireBaseAuth();
  });
  // Passes 0, the value that `attempt_` starts with, so the resumed attempt is current until the
  // first cancel.
  resumed_sign_in_ = resume_google_credential(
      platform_, [this](const Result<Credential>& credential) { registerGoogleAccountToFirebase(credential, 0); });
}

FirebaseZorvelManager::~FirebaseZorvelManager() {
  // The handler set in `InitFireBaseAuth` captures this object, so one that does nothing takes its
  // place before the object goes.
  platform_.auth->on_state_changed = [] {};
}

void FirebaseZorvelManager::InitFireBaseAuth() {
  // Must come before `AuthStateChanged` below: `current_user` gives null while this is false, and
  // a user already signed in would be taken for a guest.
  available_ = true;
  platform_.auth->on_state_changed = [this] { AuthStateChanged(); };
  AuthStateChanged();
  database_.DatabaseInit();
}

void FirebaseZorvelManager::AuthStateChanged() {
  const std::string id = current_user() ? current_user()->id : "";
  // `std::exchange` stores the new id and returns the old one, so the log tells of a sign-in or
  // sign-out only when the id differs. The panel is refreshed either way.
  if (std::exchange(user, id) != id) log_info(id.empty() ? "Signed out " : "Signed in ");
  log_info("AuthStateChanged");
  hooks.refresh_config_panel();
}

const User* FirebaseZorvelManager::current_user() const {
  return available_ ? platform_.auth->current_user() : nullptr;
}

void FirebaseZorvelManager::googleLogin() {
  ask_credential(platform_, Provider::google, [this, attempt = attempt_](const Result<Credential>& credential) {
    registerGoogleAccountToFirebase(credential, attempt);
  });
}

void FirebaseZorvelManager::appleLogin() {
  ask_credential(platform_, Provider::apple, [this, attempt = attempt_](const Result<Credential>& credential) {
    sign_in_with(credential, attempt);
  });
}

void FirebaseZorvelManager::cancel_sign_in() {
  // Raised before the calls below, so that an answer arriving during them is already stale.
  ++attempt_;
  platform_.auth->cancel_sign_in();
  platform_.google->cancel();
  database_.cancel_load();
  // An account that is already confirmed stays signed in; only one whose save is still unsettled
  // is signed out.
  if (current_user() && !platform_.auth->confirmed()) platform_.auth->sign_out();
}

void FirebaseZorvelManager::sign_in_with(const Result<Credential>& credential, int attempt) {
  if (attempt != attempt_) return;
  if (!available_) return hooks.inLoginingEnd();
  if (!credential.ok()) return fail_sign_in(credential);
  platform_.auth->sign_in(credential.value, [this, attempt](const Result<User>& result) {
    // A sign-in given up has changed no one's session, and the player has moved on.
    if (attempt != attempt_) return;
    if (!result.ok()) {
      log_error("SignInWithCredentialAsync encountered an error: " + result.error);
      return fail_sign_in(result);
    }
    log_info(format("User signed in successfully: {0} ({1})", result.value.display_name, result.value.id));
    // Set before `loginSuccess`, so that whatever the hook starts finds the new id in the player's
    // record.
    data_.myPlayerData.user_id = result.value.id;
    hooks.loginSuccess();
    platform_.attribution_b->set_custom_user_id(result.value.id);
  });
}

void FirebaseZorvelManager::fail_sign_in(const Outcome& outcome) {
  hooks.inLoginingEnd();
  // Where no answer came the player would otherwise see nothing happen at all.
  if (outcome.unanswered) hooks.show_alert(data_.text(Text::cloud_save_unreachable));
}

void FirebaseZorvelManager::sign_out() {
  if (current_user()) platform_.auth->sign_out();
}

void FirebaseZorvelManager::DeleteUserAsync() {
  if (const User* current = current_user()) return deletion_.start(*current);
  log_info("Sign-in before deleting user.");
  hooks.hide_loading_cloud_panel();
}

void FirebaseZorvelManager::InitRemoteValue() {
  // The value held so far applies at once and stays if the fetch fails.
  remote_hooks.set_camera_size(ab_ortho_size);
  platform_.remote_config->fetch([this](const Result<RemoteValues>& remote) {
    if (!remote.ok()) return log_warning("Fetch encountered an error.");
    log_info("Fetch completed successfully!");
    read_remote_values(remote.value, *this);
    apply_remote_values();
  });
}

void FirebaseZorvelManager::apply_remote_values() {
  log_info(format("ab_real_hard_flag : {0}", ab_real_hard_flag));
  // With chapter 11 as the latest opened, the camera takes `ab_ortho_size`; with chapter 12 it
  // takes 13.2.
  remote_hooks.set_camera_size(data_.get_latest_opened_chapter() < kWideViewChapter ? ab_ortho_size : kWideViewSize);
  remote_hooks.apply(*this);
  if (platform_.device.platform() == PlatformKind::ios && ab_idfa_confirm_popup == 0) ads_.attCheck();
  if (ab_real_hard_flag == 1) {
    DataSO& design = data_.data_so;
    // The old rows move into the member together with their storage, so references to them stay
    // valid, while the harder table is copied into the design data.
    normal_monsters_ = std::exchange(design.monsters, design.monsters_b);
    normal_skills_ = std::exchange(design.monster_skills, design.monster_skills_b);
  }
}

}  // namespace dz
