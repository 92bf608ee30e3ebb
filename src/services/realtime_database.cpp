/*
 * Reads and writes the game's nodes in the cloud database on behalf of the signed-in user. Writes
 * pass `may_write` first and are dropped silently if it refuses; the player's save then goes
 * through `cloud_`, which watches for copies from other devices, while scores and season entries
 * go straight to the database. Answers to reads come later, so those that depend on the user or on
 * a newer read carry a counter or the sign-in's generation and are dropped or failed when it has
 * moved on. A loaded save ends in the data manager, season nodes in public fields that others look
 * at.
 */
#include "services/realtime_database.h"

#include <algorithm>
#include <cctype>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "platform/platform.h"
#include "services/events.h"
#include "texts/system.h"

namespace dz {
namespace {

using Node = Result<std::optional<std::string>>;

constexpr int kLastUserGroup = 20;
constexpr char kReadFault[] = "Faulted.. ReadUserData";

/// Whether `name` names one node and nothing else when it is put into a path or a URL.
bool is_node_name(const std::string& name) {
  // Takes `unsigned char` because `std::isalnum` is undefined for negative values, which a plain
  // `char` may hold. "ab-1" passes; "a/b", which would reach a deeper node, does not, nor does an
  // empty name.
  const auto plain = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
  return !name.empty() && std::ranges::all_of(name, plain);
}

void log_failed_write(const Outcome& outcome) {
  if (!outcome.ok()) log_warning("Cloud write failed: " + outcome.error);
}

}  // namespace

RealtimeDatabase::RealtimeDatabase(Platform& platform, DataManager& data, Events& events)
    : platform_(platform), data_(data), events_(events), cloud_(platform) {
  // The copy goes to the same choice as at sign-in.
  cloud_.on_changed = [this](const std::optional<std::string>& copy) {
    // Tried before the copy is handed over, so the player is not asked when there is nothing to
    // lose. A removed copy has no text and goes on to `SetServerData`.
    if (copy && data_.holds_nothing_new(*copy)) return keep_over(*copy);
    if (!data_.SetServerData(copy)) found_unreadable();
  };
  cloud_.on_replaced = [this] { on_copy_notice(data_.text(Text::cloud_save_replaced)); };
}

bool RealtimeDatabase::is_current(const std::string& user_id) const {
  const User* user = platform_.auth->current_user();
  return user && user->id == user_id && is_node_name(user_id);
}

// Needs the backend started, the same user still signed in, and the choice of save settled by
// `confirm`.
bool RealtimeDatabase::may_write(const std::string& user_id) const {
  return ready_ && is_current(user_id) && platform_.auth->confirmed();
}

void RealtimeDatabase::write(const char* branch, const std::string& user_id, const std::string& json) {
  // The branch brings its own slash: "score/" and "abc" give `score/abc`.
  if (may_write(user_id)) platform_.database->set(branch + user_id, json, log_failed_write);
}

void RealtimeDatabase::WriteUserData(const std::string& userId, const std::string& json) {
  if (may_write(userId)) cloud_.write(userId, json);
}

void RealtimeDatabase::SaveServer(const std::string& userId, const std::string& json) {
  if (is_current(userId)) {
    // Confirming must precede the write below, which `may_write` would otherwise drop after a new
    // sign-in; releasing lets it go over a changed copy that was waiting.
    platform_.auth->confirm();
    cloud_.release();
  }
  WriteUserData(userId, json);
}

void RealtimeDatabase::keep_over(const std::string& copy) {
  log_info("The cloud copy holds nothing that this device lacks; writing over it");
  // Marks the copy as seen first, so that the write goes over it instead of reporting it as
  // changed again.
  cloud_.seen(platform_.auth->current_user()->id, copy);
  WriteUserData(platform_.auth->current_user()->id, data_.GetPlayerDataString());
}

void RealtimeDatabase::kept_server_data() {
  platform_.auth->confirm();
  cloud_.release();
}

void RealtimeDatabase::ReportScore(const std::string& userId, const std::string& json) {
  write("score/", userId, json);
}

void RealtimeDatabase::SaveSeasonUser(const std::string& userId, const std::string& json) {
  write("season_user/", userId, json);
}

void RealtimeDatabase::RemoveUserData(const std::string& userId) {
  if (may_write(userId)) platform_.database->remove("users/" + userId, log_failed_write);
}

void RealtimeDatabase::LoadServerData(const std::string& userId) {
  loading_server_data_flag = true;
  log_info("LoadServerData");
  if (!is_current(userId)) return fail_load(Text::cloud_save_unreachable);
  const int generation = platform_.auth->generation();
  platform_.database->get("users/" + userId, [this, userId, generation, load = ++load_](const Node& node) {
    // A cancelled or overtaken read ends here without signing anyone out or showing a message.
    if (load != load_) return;
    // The id alone is not enough: the same user may have signed out and in again, which only the
    // generation tells.
    const bool same_sign_in = is_current(userId) && generation == platform_.auth->generation();
    if (!same_sign_in) return fail_load(Text::cloud_save_unreachable);
    const bool too_large = node.error == Database::kTooLarge;
    if (!node.ok() && !too_large) return fail_load(Text::cloud_save_unreachable);
    // Recorded before the data manager gets the copy, so that a write following from the choice
    // goes over this one.
    cloud_.seen(userId, too_large ? std::string(Database::kTooLarge) : node.value);
    // No device can receive such a copy, nor will any version: the account is as one without a copy, and this
    // device's save goes there.
    if (!data_.SetServerData(too_large ? std::nullopt : node.value)) return fail_load(Text::cloud_save_unreadable);
    loading_server_data_flag = false;
  });
}

void RealtimeDatabase::cancel_load() {
  ++load_;
  loading_server_data_flag = false;
}

void RealtimeDatabase::fail_load(TextId why) {
  log_error(kReadFault);
  loading_server_data_flag = false;
  // Signing out keeps the device from writing over a copy that it could not take in.
  platform_.auth->sign_out();
  on_failed_load(data_.text(why));
}

void RealtimeDatabase::found_unreadable() {
  log_error("The cloud copy cannot be read; saves stay on this device until the next sign-in");
  on_copy_notice(data_.text(Text::cloud_save_unreadable));
}

void RealtimeDatabase::read_into(const std::string& path, std::optional<std::string>& field, int& reads, bool users) {
  // Set before the read starts, so that an answer arriving at once is not overwritten by `kWait`.
  field = kWait;
  platform_.database->get(
      path, [this, &field, &reads, read = ++reads, users, generation = platform_.auth->generation()](const Node& node) {
        // Only the latest read of a field is waited for; an earlier one may have been for another season.
        if (read != reads) return;
        // A user's node read under a sign-in that is over is not the business of whoever is signed in now.
        if (users && generation != platform_.auth->generation()) return;
        if (!node.ok()) log_error(kReadFault);
        field = node.ok() ? node.value : kFailed;
      });
}

void RealtimeDatabase::LoadSeasonData(int m_current_season) {
  read_into("season/" + std::to_string(m_current_season), load_season_data, season_reads_, false);
}

void RealtimeDatabase::LoadSeasonUserData(const std::string& userId) {
  // Stays in place if the user is not current, so that no earlier player's data is left in the
  // field.
  load_season_user_data = kFailed;
  if (is_current(userId)) read_into("season_user/" + userId, load_season_user_data, season_user_reads_, true);
}

void RealtimeDatabase::LoadUserGroup() {
  platform_.database->get("ab_user_group/user_group", [this](const Node& node) {
    if (!node.ok()) return log_error(kReadFault);
    for (int group = 0; group <= kLastUserGroup; ++group) {
      // Only the plain numbers 0 to 20 match: "7" reports `user_group_7`, while "21" or a missing
      // node reports nothing.
      if (node.value != std::to_string(group)) continue;
      events_.reportAnalytics("user_group_" + *node.value);
      log_info("user_group_" + *node.value);
    }
  });
}

}  // namespace dz
