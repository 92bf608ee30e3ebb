/*
 * Deletes a signed-in account in asynchronous steps: ask for a credential, sign in again, delete,
 * and look the account up if the deletion got no answer. Outcomes from the sign-in onwards meet in
 * `finish`, which picks the follow-up by provider and then hides the loading panel. The callbacks
 * hold `this`, so the object must outlive a running deletion.
 */
#include "services/account_deletion.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/text/format.h"
#include "platform/platform.h"
#include "services/credentials.h"
#include "texts/system.h"

namespace dz {

void AccountDeletion::start(const User& user) {
  log_info(std::string("currentUserProvider : ") + provider_id(user.provider()));
  if (user.provider() == Provider::google) log_info("구글 유저 재로그인 후 삭제 진행");
  if (user.provider() == Provider::other) return finish(Provider::other, {"the provider cannot re-authenticate"});

  // `user` is captured by copy, as the caller's reference may be gone when the answer comes. No
  // credential means nothing was attempted, so this path shows its own alert and hides the panel
  // itself.
  ask_credential(platform_, user.provider(), [this, user](const Result<Credential>& credential) {
    if (!credential.ok()) {
      hooks_.show_alert(data_.text(Text::account_needs_sign_in));
      return hooks_.hide_loading_cloud_panel();
    }
    platform_.auth->reauthenticate(credential.value, [this, user](const Outcome& outcome) {
      if (!LogTaskCompletion(outcome, "ReauthenticateWithProvider")) return finish(user.provider(), outcome);
      log_info(user.provider() == Provider::google ? "✅ 재로그인 성공. 이제 계정 삭제 시도"
                                                   : "ReauthenticateWithProvider Completed:True");
      delete_reauthenticated(user);
    });
  });
}

void AccountDeletion::delete_reauthenticated(const User& user) {
  const User* current = platform_.auth->current_user();
  // The signed-in user may have changed while the callbacks were pending. `delete_user` is given
  // no id, so this comparison ties the deletion to the account that was asked for.
  if (!current || current->id != user.id) return finish(user.provider(), {"the account is no longer signed in"});
  log_info(format("Attempting to delete user {0}...", user.id));
  // The number is taken before the call is made. The first request holds 1; its answer moves the
  // counter to 2, so a second answer to it no longer matches.
  platform_.auth->delete_user([this, user, request = ++requests_](const Outcome& outcome) {
    // A request is told of once: whatever comes for it after that, or for an earlier one, is dropped.
    if (request != requests_) return;
    ++requests_;
    if (!outcome.unanswered) return finish(user.provider(), outcome);
    // The request may have reached the backend all the same, and then the account is gone.
    log_warning("The deletion was not answered, so the account is looked up: " + outcome.error);
    platform_.auth->user_exists(user.id, [this, user, outcome](const Result<bool>& exists) {
      if (!exists.ok()) return finish(user.provider(), {"whether the account is gone cannot be told: " + exists.error});
      // An account that is gone counts as a success despite the missing answer; one that still
      // exists reports the original error.
      finish(user.provider(), exists.value ? outcome : Outcome{});
    });
  });
}

void AccountDeletion::finish(Provider provider, const Outcome& outcome) {
  provider == Provider::google ? finish_google(outcome) : finish_other(outcome);
  hooks_.hide_loading_cloud_panel();
}

// A failure returns before any local data is touched. On success the order matters: erasing comes
// before saving, so that the erased state is what gets stored, and quitting comes last.
void AccountDeletion::finish_google(const Outcome& outcome) {
  if (!outcome.ok()) {
    log_error("❌ 계정 삭제 실패: " + outcome.error);
    return hooks_.show_alert("Account deletion failed.");
  }
  log_info("✅ 계정 삭제 성공");
  hooks_.show_alert("Account deleted successfully.");
  platform_.attribution_a->sign_out();
  data_.erase_player();
  data_.savePlayerData();
  hooks_.quit_yes_btn();
}

// Leaves the local save alone. After a failure the delete panel is not hidden, so only the alert
// tells the player.
void AccountDeletion::finish_other(const Outcome& outcome) {
  if (!outcome.ok()) {
    log_error("DeleteAsync encountered an error: " + outcome.error);
    return hooks_.show_alert(data_.text(Text::account_not_deleted));
  }
  log_info("User deleted successfully.");
  hooks_.show_alert(data_.text(Text::account_deleted));
  hooks_.hide_delete_account_panel();
  hooks_.refresh_config_panel();
}

}  // namespace dz
