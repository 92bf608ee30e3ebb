#pragma once

#include <functional>

#include "data/stage_records.h"
#include "platform/accounts.h"
#include "services/ab_values.h"
#include "services/account_deletion.h"

namespace dz {

class ApplovinZorvelManager;
class RealtimeDatabase;

/// What the remote values change outside the services.
struct RemoteValueHooks {
  /// Sets the battle camera's orthographic size, now and for every run that starts, and confines it anew.
  std::function<void(float)> set_camera_size = [](float) {};
  /// A fetch has succeeded. Push the values into the slowing bullet (`ab_yeti_slow_time`), the wave spawner (hit points
  /// and bullet speed), the skip buttons and the community banners.
  std::function<void(const AbValues&)> apply = [](const AbValues&) {};
};

/// The cloud account and the remote values. Creating it starts the backend; nothing waits for that.
class FirebaseZorvelManager : public AbValues {
 public:
  FirebaseZorvelManager(Platform& platform, DataManager& data, RealtimeDatabase& database, ApplovinZorvelManager& ads);
  FirebaseZorvelManager(const FirebaseZorvelManager&) = delete;
  ~FirebaseZorvelManager();

  AccountHooks hooks;
  RemoteValueHooks remote_hooks;

  /// Null for a guest, and for as long as the backend is not available.
  const User* current_user() const;
  /// The redirect of a sign-in that an earlier launch began has launched the game, and that attempt goes on.
  bool resumed_sign_in() const { return resumed_sign_in_; }
  void googleLogin();
  void appleLogin();
  /// Ends the sign-in attempt under way at whatever step it has reached: nothing it brings later is taken, and an
  /// account that it has signed in meanwhile is signed out again.
  void cancel_sign_in();
  void sign_out();
  void DeleteUserAsync();

  /// Starts the launch's one fetch of the remote values. If it fails they all keep their defaults.
  void InitRemoteValue();

 private:
  void InitFireBaseAuth();
  void AuthStateChanged();
  void registerGoogleAccountToFirebase(const Result<Credential>& idToken, int attempt) {
    sign_in_with(idToken, attempt);
  }
  void sign_in_with(const Result<Credential>& credential, int attempt);
  /// Ends the attempt, and tells the player if the cloud could not be reached.
  void fail_sign_in(const Outcome& outcome);
  void apply_remote_values();

  Platform& platform_;
  DataManager& data_;
  RealtimeDatabase& database_;
  ApplovinZorvelManager& ads_;
  AccountDeletion deletion_;
  bool available_ = false;
  bool resumed_sign_in_ = false;
  /// Counts the sign-in attempts, so that what a cancelled one brings late is known for stale.
  int attempt_ = 0;
  /// The id of the user last seen; empty for a guest.
  std::string user;
  /// The tables that the harder ones replaced: a monster already on the field still refers to their rows.
  std::vector<MonsterInform> normal_monsters_;
  std::vector<MonsterSkillInform> normal_skills_;
};

}  // namespace dz
