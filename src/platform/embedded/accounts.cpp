/*
 * Implements sign-in on the device itself, with one fixed account per provider and identity
 * answers that are constants. `LocalAuth` holds the session in memory and writes the user's id to
 * the table only on `confirm()`, which is how a user survives to the next launch. Requests go
 * through `Network`, and their lambdas compare what was captured at the call with the session as
 * it is when they run.
 */
#include <set>

#include "platform/embedded/embedded.h"

namespace dz {
namespace {

constexpr char kSignedInKey[] = "auth:signed-in";
constexpr char kPlayerName[] = "Local player";
constexpr char kToken[] = "local";

// The id depends on the provider alone, so signing in again finds the same data; `Provider::other`
// shares the Google id.
User local_user(Provider provider) {
  return {provider == Provider::apple ? "local-apple" : "local-google", kPlayerName, {provider}};
}

class LocalAuth : public Auth {
 public:
  LocalAuth(Network& network, TextTable& table) : network_(network), table_(table) {
    // The key is written only by `confirm()`, so a user restored here counts as confirmed. Setting
    // `user_` directly matters: `change_user` would erase the key.
    for (const Provider provider : {Provider::google, Provider::apple}) {
      if (table_.get(kSignedInKey) == local_user(provider).id) user_ = local_user(provider);
    }
    confirmed_ = user_.has_value();
  }

  void check_dependencies(Done done) override {
    network_.post([done] { done({}); });
  }

  const User* current_user() const override { return user_ ? &*user_ : nullptr; }

  void sign_in(const Credential& credential, Reply<User> reply) override {
    // The attempt number is copied at the call. If `cancel_sign_in` raises the counter before this
    // runs, the numbers differ and the session stays untouched, while a sign-in asked for
    // afterwards carries the new number and goes through.
    network_.answer(reply, [this, user = local_user(credential.provider), attempt = attempt_] {
      if (attempt != attempt_) return Result<User>{{"the sign-in was given up"}};
      change_user(user);
      return Result<User>{{}, user};
    });
  }

  void cancel_sign_in() override { ++attempt_; }

  void confirm() override {
    confirmed_ = user_.has_value();
    if (user_) table_.put(kSignedInKey, user_->id);
  }

  bool confirmed() const override { return confirmed_; }

  void reauthenticate(const Credential& credential, Done done) override {
    network_.answer(done, [this, id = local_user(credential.provider).id] {
      return Outcome{user_ && user_->id == id ? "" : "the credential is another account's"};
    });
  }

  void delete_user(Done done) override {
    // The id is fixed at the call, so if another user has signed in by the time this runs, that
    // account is not deleted in its place.
    network_.answer(done, [this, id = user_ ? user_->id : ""] {
      if (!user_ || user_->id != id) return Outcome{"the account is not signed in"};
      // The next sign-in gets the same id, and must find a new account behind it.
      for (const char* branch : {"users/", "score/", "season_user/"}) {
        if (!table_.erase(branch + id)) return Outcome{"the account's data cannot be removed"};
      }
      // Marked before signing out, so that whoever is told of the session change already finds the
      // account gone. Signing out passes no user and therefore leaves the mark in place.
      deleted_.insert(id);
      sign_out();
      return Outcome{};
    });
  }

  void user_exists(const std::string& user_id, Reply<bool> reply) override {
    // Only deletions are remembered, so an id that was never seen counts as existing.
    network_.answer(reply, [this, user_id] { return Result<bool>{{}, !deleted_.contains(user_id)}; });
  }

  void sign_out() override { change_user({}); }

 private:
  // Sign-in, sign-out and deletion all pass through here. The saved id and the confirmation are
  // dropped even for a new user, who needs a `confirm()` of their own. The notification comes last
  // because its listeners may read the new state.
  void change_user(std::optional<User> user) {
    if (user) deleted_.erase(user->id);
    table_.erase(kSignedInKey);
    user_ = std::move(user);
    confirmed_ = false;
    session_changed();
  }

  Network& network_;
  TextTable& table_;
  std::optional<User> user_;
  bool confirmed_ = false;
  /// Of this launch. Every sign-in makes its account anew.
  std::set<std::string> deleted_;
  /// Counts the sign-ins given up.
  int attempt_ = 0;
};

/// Vouches for whoever holds the device.
class LocalIdentity : public GoogleSignIn, public AppleSignIn {
 public:
  explicit LocalIdentity(Network& network) : network_(network) {}

  void sign_in(Reply<std::string> reply) override { answer(reply, kPlayerName); }
  bool resume(Reply<std::string>) override { return false; }
  void id_token(Reply<std::string> reply) override { answer(reply, kToken); }
  void login(const std::string&, Reply<std::string> reply) override { answer(reply, kToken); }

 private:
  // The lambda keeps only the pointer, so `text` must outlive the request, as the constants passed
  // here do.
  void answer(const Reply<std::string>& reply, const char* text) {
    network_.answer(reply, [text] { return Result<std::string>{{}, text}; });
  }

  Network& network_;
};

}  // namespace

void embed_accounts(Platform& platform, Network& network, TextTable& table) {
  platform.auth = std::make_unique<LocalAuth>(network, table);
  platform.google = std::make_unique<LocalIdentity>(network);
  if (platform.device.platform() == PlatformKind::ios) platform.apple = std::make_unique<LocalIdentity>(network);
}

}  // namespace dz
