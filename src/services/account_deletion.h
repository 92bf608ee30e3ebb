#pragma once

#include "platform/accounts.h"
#include "services/account_hooks.h"

namespace dz {

class DataManager;
class Platform;

/// Deletes a cloud account once its owner has signed in to it again. Deleting a Google account also erases the local
/// save and quits; after an Apple account the game goes on as a guest.
class AccountDeletion {
 public:
  AccountDeletion(Platform& platform, DataManager& data, const AccountHooks& hooks)
      : platform_(platform), data_(data), hooks_(hooks) {}

  void start(const User& user);

 private:
  void delete_reauthenticated(const User& user);
  void finish(Provider provider, const Outcome& outcome);
  void finish_google(const Outcome& outcome);
  void finish_other(const Outcome& outcome);

  Platform& platform_;
  DataManager& data_;
  const AccountHooks& hooks_;
  /// Moves on with each deletion request sent and with its answer.
  int requests_ = 0;
};

}  // namespace dz
