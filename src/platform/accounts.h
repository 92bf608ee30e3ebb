#pragma once

#include <string>
#include <vector>

#include "platform/completion.h"

namespace dz {

enum class Provider { other, google, apple };

/// The backend's name for a provider.
constexpr const char* provider_id(Provider provider) {
  return provider == Provider::google ? "google.com" : provider == Provider::apple ? "apple.com" : "other";
}

struct User {
  std::string id;
  std::string display_name;
  std::vector<Provider> providers;

  /// The last of `providers`: the one the account is shown and re-authenticated with.
  Provider provider() const { return providers.empty() ? Provider::other : providers.back(); }
};

/// An identity provider's word for who the player is.
struct Credential {
  Provider provider = Provider::other;
  std::string id_token;
  /// Apple only: the nonce whose hash the token was asked with.
  std::string raw_nonce;
};

/// The cloud backend's accounts.
class Auth {
 public:
  virtual ~Auth() = default;

  /// Whether the backend can be used on this device at all. Needs no network.
  virtual void check_dependencies(Done done) = 0;
  /// Null for a guest. Valid until the next sign-in, sign-out or deletion.
  virtual const User* current_user() const = 0;
  /// The sign-in lasts only until the game closes, unless it is then confirmed.
  virtual void sign_in(const Credential& credential, Reply<User> reply) = 0;
  /// Gives up the sign-ins under way: whatever they bring later changes no one's session, and they fail.
  virtual void cancel_sign_in() = 0;
  /// Keeps the current user signed in across launches.
  virtual void confirm() = 0;
  /// True from `confirm()` on, and for a user kept from an earlier launch.
  virtual bool confirmed() const = 0;
  /// Fails when the credential is another account's. Never changes who is signed in.
  virtual void reauthenticate(const Credential& credential, Done done) = 0;
  /// Deletes the account that is signed in at the time of the call, and signs it out. Fails with `unanswered` where
  /// what came back does not tell whether the backend deleted it: anything but a success or the backend's refusal,
  /// such as no answer, a server error or a page that is not the backend's.
  virtual void delete_user(Done done) = 0;
  /// Asks the backend whether the account `user_id` is still there. One found gone is signed out, as its deletion
  /// would have done. Fails where it cannot be told.
  virtual void user_exists(const std::string& user_id, Reply<bool> reply) = 0;
  virtual void sign_out() = 0;

  /// Changes with every sign-in, sign-out and deletion, even where the same user comes back: what was asked for under
  /// another generation belongs to a session that is over.
  int generation() const { return generation_; }

  /// Called after the current user has changed.
  std::function<void()> on_state_changed = [] {};

 protected:
  /// For the implementations, after every change of the session.
  void session_changed() {
    ++generation_;
    on_state_changed();
  }

 private:
  int generation_ = 0;
};

class GoogleSignIn {
 public:
  virtual ~GoogleSignIn() = default;

  /// Answers with the user's name: from the saved login if there is one, else after the browser flow.
  virtual void sign_in(Reply<std::string> reply) = 0;
  /// Finishes a browser flow whose redirect launched the game. On any other launch it returns false, and `reply` is
  /// never called.
  virtual bool resume(Reply<std::string> reply) = 0;
  /// The saved login's ID token, refreshed first if it has expired.
  virtual void id_token(Reply<std::string> reply) = 0;
  /// Stops waiting for the browser, which the player may have closed; that sign-in then fails.
  virtual void cancel() {}
};

class AppleSignIn {
 public:
  virtual ~AppleSignIn() = default;

  /// Logs in with the e-mail scope and answers with the identity token.
  virtual void login(const std::string& hashed_nonce, Reply<std::string> reply) = 0;
};

}  // namespace dz
