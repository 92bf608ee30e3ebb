/*
 * Holds at most one session and carries it through sign-in, refresh, deletion and storage. A
 * sign-in runs exchange, then look_up, and only then does change_session make the result current;
 * confirm lets keep_session write it to the secrets, where the constructor finds it at the next
 * launch. Requests that need an ID token go through with_token, which first refreshes a stale one.
 * Answers may come late, so the callbacks compare the attempt, the generation or the user id with
 * the present one before they touch session_.
 */
#include "platform/http/rest_auth.h"

#include "platform/http/secrets.h"
#include "platform/http/url.h"
#include "platform/network.h"

namespace dz {
namespace {

using answers::Json;
using answers::text;
using answers::Token;

constexpr char kSessionSecret[] = "session";
constexpr char kUserChanged[] = "the signed-in account has changed";
constexpr char kGivenUp[] = "the sign-in was given up";
constexpr char kNoSuchUser[] = "USER_NOT_FOUND";
/// What the backend answers to a refresh token that will never work again.
constexpr std::string_view kRevocations[] = {"TOKEN_EXPIRED", "USER_DISABLED", kNoSuchUser, "INVALID_REFRESH_TOKEN"};

/// From the backend's description of an account, which is also how a session is kept.
User read_user(const Json& account) {
  User user{text(account, "/localId"), text(account, "/displayName")};
  for (const Json& entry : answers::at(account, "/providerUserInfo")) {
    // One provider is added per entry and stays `other` unless its id is a known one, so a Google
    // entry and an unfamiliar one read as {google, other}.
    Provider& provider = user.providers.emplace_back(Provider::other);
    for (const Provider known : {Provider::google, Provider::apple}) {
      if (text(entry, "/providerId") == provider_id(known)) provider = known;
    }
  }
  return user;
}

/// The backend turned the request down, and said why: it did nothing. Anything else that fails may come from elsewhere
/// on the way, or from a backend that may have done part of what was asked.
bool refused(const HttpResponse& response, const Json& answer) {
  // The integer division picks out 400 to 499: 403 / 100 is 4, while 503 / 100 is 5. A 4xx page
  // without an "error" field does not count as the backend's own word.
  return response.status / 100 == 4 && !answers::at(answer, "/error").is_null();
}

}  // namespace

RestAuth::RestAuth(const HttpSettings& settings, HttpClient& http, Network& network, Secrets& secrets)
    : settings_(settings), http_(http), network_(network), secrets_(secrets) {
  const Json kept = answers::parse(secrets.load(kSessionSecret));
  // The ID token is not kept between launches, so it starts out empty here.
  const Session session{read_user(kept), {}, text(kept, "/refreshToken")};
  // A record without both an id and a refresh token counts as none, and the launch starts as a
  // guest. A restored session is confirmed already, because keep_session writes no other kind.
  confirmed_ = !session.user.id.empty() && !session.refresh_token.empty();
  if (confirmed_) session_ = session;
}

void RestAuth::check_dependencies(Done done) {
  network_.post([done] { done({}); });
}

void RestAuth::call(const char* operation, const Json& arguments, HttpClient::Handler handler) {
  http_.send({"POST",
              settings_.identity_url + "/v1/accounts:" + operation + "?key=" + url_encode(settings_.api_key),
              answers::write(arguments),
              {kJsonBody}},
             std::move(handler));
}

// Trades the provider's token for a session whose user has only an id; the name and the providers
// come from look_up. With may_create false the backend is asked not to make a new account.
void RestAuth::exchange(const Credential& credential, bool may_create, Reply<Session> reply) {
  Form proof{{"id_token", credential.id_token}, {"providerId", provider_id(credential.provider)}};
  if (!credential.raw_nonce.empty()) proof["nonce"] = credential.raw_nonce;
  // The proof is a form within the JSON, a single string with its fields in the map's order:
  // id_token, then nonce if there is one, then providerId.
  const Json arguments{{"postBody", form_encode(proof)},
                       {"requestUri", "http://localhost"},
                       {"returnSecureToken", true},
                       {"autoCreate", may_create}};
  call("signInWithIdp", arguments, [reply](const HttpResponse& response) {
    if (!response.ok()) return reply({response});
    const Json answer = answers::parse(response.body);
    const Session session{{text(answer, "/localId")},
                          Token::lasting(text(answer, "/idToken"), text(answer, "/expiresIn")),
                          text(answer, "/refreshToken")};
    // Later code relies on all three parts, so a successful answer that lacks one is reported as
    // malformed.
    const bool whole = !session.user.id.empty() && session.id_token.fresh() && !session.refresh_token.empty();
    reply({{whole ? "" : answers::kMalformed}, session});
  });
}

void RestAuth::look_up(Session session, Reply<Session> reply) {
  call("lookup", {{"idToken", session.id_token.value}}, [session, reply](const HttpResponse& response) mutable {
    if (!response.ok()) return reply({response});
    User user = read_user(answers::at(answers::parse(response.body), "/users/0"));
    // The exchange has already ensured that the session's id is not empty, so this turns down an
    // answer without an account as well as one about another account.
    if (user.id != session.user.id) return reply({{answers::kMalformed}});
    session.user = std::move(user);
    reply({{}, session});
  });
}

// The attempt is checked after both requests, since cancel_sign_in can come during either. Begun
// at attempt 0 and cancelled, the sign-in finds 0 != 1 when its answer comes, replies that it was
// given up and leaves session_ alone.
void RestAuth::sign_in(const Credential& credential, Reply<User> reply) {
  exchange(credential, true, [this, reply, attempt = attempt_](const Result<Session>& exchanged) {
    if (attempt != attempt_) return reply({{kGivenUp}});
    if (!exchanged.ok()) return reply({exchanged});
    look_up(exchanged.value, [this, reply, attempt](const Result<Session>& found) {
      if (attempt != attempt_) return reply({{kGivenUp}});
      if (found.ok()) change_session(found.value);
      reply({found, found.value.user});
    });
  });
}

void RestAuth::reauthenticate(const Credential& credential, Done done) {
  exchange(credential, false, [this, done](const Result<Session>& exchanged) {
    if (!exchanged.ok()) return done(exchanged);
    // The session may have ended or changed hands while the exchange was on its way, so it is
    // tested now and not before sending.
    if (!session_ || session_->user.id != exchanged.value.user.id) return done({"the credential is another account's"});
    // Only the tokens are replaced. Going through change_session instead would erase the stored
    // secret and take back the confirmation.
    session_->id_token = exchanged.value.id_token;
    session_->refresh_token = exchanged.value.refresh_token;
    keep_session();
    done({});
  });
}

void RestAuth::delete_user(Done done) {
  with_token([this, done, generation = generation()](const Result<std::string>& token) {
    // Nothing was sent, so the account is still there.
    if (!token.ok()) return done({token.error});
    call("delete", {{"idToken", token.value}}, [this, done, generation](const HttpResponse& response) {
      const Json answer = answers::parse(response.body);
      // After a refusal the account still stands. Any other failure, such as a 503, sets the flag
      // that says the outcome is unknown.
      if (!response.ok()) return done({response.error, !refused(response, answer)});
      if (!answer.is_object()) return done({answers::kMalformed, true});
      // Someone else may have signed in while the deletion was under way, and that session must
      // stay.
      if (generation == this->generation()) sign_out();
      done({});
    });
  });
}

void RestAuth::user_exists(const std::string& user_id, Reply<bool> reply) {
  // The look-up goes by ID token, not by user id, so it can only answer for the account that is
  // signed in.
  if (!session_ || session_->user.id != user_id) return reply({{kUserChanged}});
  with_token([this, reply, user_id, generation = generation()](const Result<std::string>& token) {
    if (!token.ok()) return reply({token});
    call("lookup", {{"idToken", token.value}}, [this, reply, user_id, generation](const HttpResponse& response) {
      const Json answer = answers::parse(response.body);
      if (response.ok() && text(answer, "/users/0/localId") == user_id) return reply({{}, true});
      // Only the backend's explicit refusal proves that the account is gone. A timeout or a 503
      // must remain an error, because the answer "false" also signs the user out.
      if (refused(response, answer) && text(answer, "/error/message") == kNoSuchUser) {
        if (generation == this->generation()) sign_out();
        return reply({{}, false});
      }
      reply({{response.ok() ? answers::kMalformed : response.error, response.unanswered}});
    });
  });
}

void RestAuth::with_token(Reply<std::string> reply) {
  // A guest gets a successful reply with an empty token. Here the reply runs before with_token
  // returns; after a refresh it runs from the answer's handler.
  if (!session_ || session_->id_token.fresh()) return reply({{}, session_ ? session_->id_token.value : ""});
  http_.send({"POST",
              settings_.secure_token_url + "/v1/token?key=" + url_encode(settings_.api_key),
              form_encode({{"grant_type", "refresh_token"}, {"refresh_token", session_->refresh_token}}),
              {kFormBody}},
             [this, reply, generation = generation()](const HttpResponse& response) {
               // The generation must be compared first: take_refreshed uses session_ without
               // testing it, and would put the new token into another account's session.
               reply(generation == this->generation() ? take_refreshed(response) : Result<std::string>{{kUserChanged}});
             });
}

Result<std::string> RestAuth::take_refreshed(const HttpResponse& response) {
  const Json answer = answers::parse(response.body);
  if (!response.ok()) {
    // Only these answers end the session. After a lost connection or a server error the refresh
    // token may still work, so it is kept for another try.
    if (std::ranges::count(kRevocations, text(answer, "/error/message")) > 0) sign_out();
    return {response};
  }
  session_->id_token = Token::lasting(text(answer, "/id_token"), text(answer, "/expires_in"));
  if (!session_->id_token.fresh()) return {{answers::kMalformed}};
  // The refresh token is the only part of an answer that is stored, so the secrets are written
  // only when it has changed.
  if (const std::string next = text(answer, "/refresh_token"); !next.empty() && next != session_->refresh_token) {
    session_->refresh_token = next;
    keep_session();
  }
  return {{}, session_->id_token.value};
}

void RestAuth::distrust_token() {
  if (session_) session_->id_token = {};
}

void RestAuth::confirm() {
  confirmed_ = session_.has_value();
  keep_session();
}

void RestAuth::keep_session() {
  // A confirmed session always exists, since change_session clears the flag whenever it replaces
  // session_. That makes the accesses below valid.
  if (!confirmed_) return;
  const User& user = session_->user;
  Json kept{{"localId", user.id}, {"displayName", user.display_name}, {"refreshToken", session_->refresh_token}};
  for (const Provider provider : user.providers)
    kept["providerUserInfo"].push_back({{"providerId", provider_id(provider)}});
  secrets_.store(kSessionSecret, answers::write(kept));
}

// Erasing the secret first means that an unconfirmed sign-in leaves nothing to restore.
// session_changed comes last, so that whatever it sets off finds the new state complete.
void RestAuth::change_session(std::optional<Session> session) {
  secrets_.erase(kSessionSecret);
  session_ = std::move(session);
  confirmed_ = false;
  session_changed();
}

}  // namespace dz
