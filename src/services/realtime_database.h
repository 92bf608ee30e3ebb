#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/text_id.h"
#include "services/cloud_copy.h"

namespace dz {

class DataManager;
class Events;
class Platform;

/// The game's paths in the cloud database. Writes are not waited for or retried.
///
/// After a sign-in nothing is written until it is settled which save the account keeps: by `SaveServer` for the
/// device's, by `DataManager::ChangeLocalData` for the cloud's. The same choice settles a cloud copy that another
/// device has written since this one last saw it, which a save point finds instead of replacing it; a copy that holds
/// nothing the device's record lacks is written over with no choice.
class RealtimeDatabase {
 public:
  /// What a season field holds while its read runs, and after it has failed.
  static constexpr char kWait[] = "wait";
  static constexpr char kFailed[] = "failed";

  RealtimeDatabase(Platform& platform, DataManager& data, Events& events);

  /// Writes are dropped until this has been called.
  void DatabaseInit() { ready_ = true; }

  void WriteUserData(const std::string& userId, const std::string& json);
  /// Keeps the device's save: it replaces the cloud copy, and other writes may follow from now on.
  void SaveServer(const std::string& userId, const std::string& json);
  /// The player has taken the cloud's copy: writes go on over it.
  void kept_server_data();
  void ReportScore(const std::string& userId, const std::string& json);
  void SaveSeasonUser(const std::string& userId, const std::string& json);
  void RemoveUserData(const std::string& userId);

  /// Hands the cloud copy to the data manager. A read that fails, or gives no save record, signs the user out again
  /// and calls `on_failed_load` with what to tell the player; the cloud copy stays as it is. A copy too large to be
  /// received at all is handed over as no copy, so that this device's save replaces it; the player is told through
  /// `on_copy_notice` once it has.
  void LoadServerData(const std::string& userId);
  /// Drops the answer of the read that `LoadServerData` started, whenever it comes.
  void cancel_load();
  void LoadSeasonData(int m_current_season);
  void LoadSeasonUserData(const std::string& userId);
  /// Reports the A/B group as an analytics event.
  void LoadUserGroup();

  /// `kWait`, then the node's JSON text, no text for a missing node, or `kFailed`. Read the texts with `read_season`
  /// and `read_player_seasons` of data/safe_records.h.
  std::optional<std::string> load_season_data = "";
  std::optional<std::string> load_season_user_data = "";
  bool loading_server_data_flag = false;
  /// Connected by `Services`.
  std::function<void(const std::string&)> on_failed_load = [](const std::string&) {};
  /// What to tell the player of the cloud copy, once, in the lobby. A save point has found a copy that cannot be read:
  /// it stays as it is, the account stays signed in, and nothing more is written there until the player signs in
  /// again. Or a copy too large to be received has been replaced by this device's save.
  std::function<void(const std::string&)> on_copy_notice = [](const std::string&) {};

 private:
  bool is_current(const std::string& user_id) const;
  bool may_write(const std::string& user_id) const;
  void write(const char* branch, const std::string& user_id, const std::string& json);
  /// `reads` counts the reads of `field`; only the latest one's answer is written there. `users`: the node is the
  /// signed-in user's, and its answer is dropped once that sign-in is over.
  void read_into(const std::string& path, std::optional<std::string>& field, int& reads, bool users);
  void fail_load(TextId why);
  void found_unreadable();
  /// Takes a changed copy as seen, with no choice, and writes the device's record over it.
  void keep_over(const std::string& copy);

  Platform& platform_;
  DataManager& data_;
  Events& events_;
  CloudCopy cloud_;
  bool ready_ = false;
  /// Counts the reads of a cloud copy, so that a cancelled one is known when it answers.
  int load_ = 0;
  int season_reads_ = 0;
  int season_user_reads_ = 0;
};

}  // namespace dz
