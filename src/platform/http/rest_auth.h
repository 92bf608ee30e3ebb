#pragma once

#include <optional>

#include "platform/accounts.h"
#include "platform/http/answers.h"
#include "platform/http/http_client.h"
#include "platform/settings.h"

namespace dz {

class Secrets;

/// Accounts through the backend's identity protocol: sign-in with a provider's token, look-up, refresh and deletion.
class RestAuth final : public Auth {
 public:
  RestAuth(const HttpSettings& settings, HttpClient& http, Network& network, Secrets& secrets);

  void check_dependencies(Done done) override;
  const User* current_user() const override { return session_ ? &session_->user : nullptr; }
  void sign_in(const Credential& credential, Reply<User> reply) override;
  void cancel_sign_in() override { ++attempt_; }
  void confirm() override;
  bool confirmed() const override { return confirmed_; }
  void reauthenticate(const Credential& credential, Done done) override;
  void delete_user(Done done) override;
  void user_exists(const std::string& user_id, Reply<bool> reply) override;
  void sign_out() override { change_session({}); }

  /// The current user's ID token, refreshed if it must be; an empty one for a guest. Fails if the user changes
  /// meanwhile.
  void with_token(Reply<std::string> reply);
  /// The backend refused the token: the next one asked for is a new one.
  void distrust_token();

 private:
  struct Session {
    User user;
    answers::Token id_token;
    std::string refresh_token;
  };

  void call(const char* operation, const answers::Json& arguments, HttpClient::Handler handler);
  void exchange(const Credential& credential, bool may_create, Reply<Session> reply);
  void look_up(Session session, Reply<Session> reply);
  Result<std::string> take_refreshed(const HttpResponse& response);
  void change_session(std::optional<Session> session);
  void keep_session();

  const HttpSettings& settings_;
  HttpClient& http_;
  Network& network_;
  Secrets& secrets_;
  std::optional<Session> session_;
  /// Counts the sign-ins given up, so that the answers of an earlier attempt are known when they come.
  int attempt_ = 0;
  bool confirmed_ = false;
};

}  // namespace dz
