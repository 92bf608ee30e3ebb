/*
 * Signs a player in through the system's browser and keeps an ID token for later callers.
 * `sign_in` tries the saved refresh token first; if the browser is needed, `poll` or `resume`
 * recognizes the returning redirect by its state, and `redeem` trades its code for tokens. At most
 * one attempt is open, held in `attempt_`, and `end_attempt` takes it out before its reply is
 * used. `poll` has to be called regularly, or a desktop redirect is not picked up and the deadline
 * does not fire.
 */
#include "platform/http/browser_sign_in.h"

#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/http/secrets.h"
#include "platform/network.h"

namespace dz {
namespace {

using answers::Json;
using answers::text;

constexpr char kLoginSecret[] = "google-login";
constexpr char kAttemptSecret[] = "google-attempt";
constexpr char kRedirectPath[] = "/oauth2/google";
constexpr std::chrono::minutes kPatience(5);
/// What a provider answers to a refresh token that will never work again.
constexpr std::string_view kRevocations[] = {"invalid_grant", "invalid_client", "unauthorized_client"};

// 32 bytes become 43 base64url characters, the shortest verifier that PKCE allows.
std::string unguessable() { return base64url_encode(random_bytes(32)); }

}  // namespace

BrowserSignIn::BrowserSignIn(const OAuthSettings& settings, Device& device, HttpClient& http, Network& network,
                             Secrets& secrets)
    : settings_(settings),
      device_(device),
      http_(http),
      network_(network),
      secrets_(secrets),
      refresh_token_(secrets.load(kLoginSecret)) {}

void BrowserSignIn::sign_in(Reply<std::string> reply) {
  // A failure leads to the browser only if `refresh_token_` is empty, because there was none or
  // the provider has just revoked it. A passing fault, such as a 503, is reported and the login is
  // kept.
  id_token([this, reply](const Result<std::string>& saved) {
    if (saved.ok()) return reply({{}, user_name()});
    if (!network_.online) return reply({Network::unreachable()});
    refresh_token_.empty() ? open_browser(reply) : reply({saved});
  });
}

void BrowserSignIn::id_token(Reply<std::string> reply) {
  const Done answer = [this, reply](const Outcome& outcome) { reply({outcome, outcome.ok() ? id_token_.value : ""}); };
  if (id_token_.fresh()) return network_.succeed(answer);
  if (refresh_token_.empty()) return network_.post([answer] { answer({"there is no saved login"}); });
  request_tokens({{"grant_type", "refresh_token"}, {"refresh_token", refresh_token_}}, answer);
}

void BrowserSignIn::open_browser(Reply<std::string> reply) {
  // Answers an earlier attempt with "canceled" before its place is taken; otherwise its caller
  // would get no reply.
  cancel();
  Attempt& attempt =
      attempt_.emplace(Attempt{unguessable(), unguessable(), {}, reply, answers::Clock::now() + kPatience});
  if (device_.platform() == PlatformKind::desktop) {
    listener_ = std::make_unique<RedirectListener>(kRedirectPath, attempt.state);
    attempt.redirect_uri = listener_->redirect_uri();
  } else {
    attempt.redirect_uri = settings_.redirect_scheme + ":" + kRedirectPath;
    secrets_.store(kAttemptSecret, answers::write({attempt.state, attempt.verifier, attempt.redirect_uri}));
  }

  const Form request{{"client_id", settings_.client_id}, {"redirect_uri", attempt.redirect_uri},
                     {"response_type", "code"},          {"scope", "openid profile"},
                     {"state", attempt.state},           {"code_challenge", base64url_encode(sha256(attempt.verifier))},
                     {"code_challenge_method", "S256"}};
  if (attempt.redirect_uri.empty() || !device_.open_url(settings_.authorization_url + "?" + form_encode(request))) {
    give_up("the browser cannot be opened");
  }
}

bool BrowserSignIn::resume(Reply<std::string> reply) {
  const std::optional<std::string> link = device_.take_link();
  if (!link) return false;
  const Json kept = answers::parse(secrets_.load(kAttemptSecret));
  // The check for an empty state matters: with no kept attempt, a link without a state would
  // match, "" being equal to "".
  if (text(kept, "/0").empty() || query_of(*link)["state"] != text(kept, "/0")) return false;
  // The deadline keeps its default, since `redeem` ends the attempt at once, before `poll` can
  // compare it.
  attempt_ = {text(kept, "/0"), text(kept, "/1"), text(kept, "/2"), std::move(reply)};
  redeem(*link);
  return true;
}

void BrowserSignIn::poll() {
  if (!attempt_) return;
  const std::optional<std::string> redirect = listener_ ? listener_->take() : device_.take_link();
  // A link without this attempt's state is somebody else's doing, and must not end the attempt either.
  if (redirect && query_of(*redirect)["state"] == attempt_->state) return redeem(*redirect);
  if (answers::Clock::now() > attempt_->deadline) give_up("the browser did not come back");
}

void BrowserSignIn::redeem(const std::string& redirect) {
  const std::string code = query_of(redirect)["code"];
  if (code.empty()) return give_up("the sign-in was declined");
  // Ending it first stops the listener or erases the kept attempt, so `poll` cannot redeem it
  // again while the tokens are on their way.
  const Attempt attempt = end_attempt();
  request_tokens({{"grant_type", "authorization_code"},
                  {"code", code},
                  {"code_verifier", attempt.verifier},
                  {"redirect_uri", attempt.redirect_uri}},
                 [this, reply = attempt.reply](const Outcome& outcome) {
                   reply({outcome, user_name()});
                 });
}

void BrowserSignIn::give_up(const std::string& error) {
  // Does nothing when no attempt is open, so `cancel` needs no check by its callers.
  if (attempt_) network_.post([reply = end_attempt().reply, error] { reply({{error}}); });
}

BrowserSignIn::Attempt BrowserSignIn::end_attempt() {
  listener_ ? listener_->stop() : secrets_.erase(kAttemptSecret);
  return *std::exchange(attempt_, std::nullopt);
}

void BrowserSignIn::request_tokens(Form grant, Done done) {
  grant["client_id"] = settings_.client_id;
  if (!settings_.client_secret.empty()) grant["client_secret"] = settings_.client_secret;
  http_.send({"POST", settings_.token_url, form_encode(grant), {kFormBody}},
             [this, done](const HttpResponse& response) {
               const Json answer = answers::parse(response.body);
               // Looked for before the status check, because a revocation comes with a failing
               // status and the early return would skip it.
               if (std::ranges::count(kRevocations, text(answer, "/error")) > 0) {
                 refresh_token_.clear();
                 secrets_.erase(kLoginSecret);
               }
               if (!response.ok()) return done(response);
               if (const std::string next = text(answer, "/refresh_token"); !next.empty()) {
                 secrets_.store(kLoginSecret, refresh_token_ = next);
               }
               // With "3600" the token counts as fresh for 3540 seconds. With no lifetime given, 0
               // is raised to 120 and it stays fresh for 60.
               id_token_ = answers::Token::lasting(text(answer, "/id_token"), text(answer, "/expires_in"));
               done({id_token_.fresh() ? "" : answers::kMalformed});
             });
}

// Only for a greeting: it is the backend that verifies the token.
std::string BrowserSignIn::user_name() const {
  // For "aaa.bbb.ccc" this leaves "bbb.ccc", and the next line decodes "bbb". Without a dot, `npos
  // + 1` wraps to 0 and the whole text is tried; if that yields no name, the result is "player".
  const std::string claims = id_token_.value.substr(id_token_.value.find('.') + 1);
  const std::string name = text(answers::parse(base64url_decode(claims.substr(0, claims.find('.')))), "/name");
  return name.empty() ? "player" : name;
}

}  // namespace dz
