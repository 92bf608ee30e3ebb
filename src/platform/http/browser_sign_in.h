#pragma once

#include "platform/accounts.h"
#include "platform/http/answers.h"
#include "platform/http/http_client.h"
#include "platform/http/redirect_listener.h"
#include "platform/http/url.h"
#include "platform/settings.h"

namespace dz {

class Device;
class Secrets;

/// OAuth 2.0 with PKCE in the system's browser, which comes back to a loopback port on a desktop and by the game's own
/// scheme on a phone.
class BrowserSignIn final : public GoogleSignIn {
 public:
  BrowserSignIn(const OAuthSettings& settings, Device& device, HttpClient& http, Network& network, Secrets& secrets);

  void sign_in(Reply<std::string> reply) override;
  bool resume(Reply<std::string> reply) override;
  void id_token(Reply<std::string> reply) override;
  void cancel() override { give_up("canceled"); }

  /// Looks for the browser's return.
  void poll();

 private:
  /// A visit to the browser. On a phone it is kept, since the game may be closed while the browser is in front.
  struct Attempt {
    std::string state;
    std::string verifier;
    std::string redirect_uri;
    Reply<std::string> reply;
    answers::Clock::time_point deadline;
  };

  void open_browser(Reply<std::string> reply);
  void redeem(const std::string& redirect);
  void give_up(const std::string& error);
  Attempt end_attempt();
  void request_tokens(Form grant, Done done);
  std::string user_name() const;

  const OAuthSettings& settings_;
  Device& device_;
  HttpClient& http_;
  Network& network_;
  Secrets& secrets_;
  std::optional<Attempt> attempt_;
  std::unique_ptr<RedirectListener> listener_;
  answers::Token id_token_;
  std::string refresh_token_;
};

}  // namespace dz
