/*
 * Answers the game's HTTP requests on loopback from a server thread, while the test steers it from
 * its own. Requests go through the wrapper made by `route`, which logs them, picks the fault if
 * one applies, and then runs a handler or spoils the answer. One mutex guards the state that
 * handlers and test methods share, and handlers run with it held. `inject` changes the fault and
 * wakes the requests that wait on it; it also stops and restarts the server.
 */
#include "app/fake_backend.h"

#include <httplib.h>

#include <set>

#include <nlohmann/json.hpp>

#include "platform/crypto.h"
#include "platform/http/url.h"

namespace dz {
namespace {

using httplib::Request;
using httplib::Response;
using Json = nlohmann::json;

/// Longer than any answer takes on a busy machine, and shorter than a test waits: a test whose request hangs on purpose
/// sets a shorter one.
constexpr float kTimeout = 20;

/// As the real database does: nulls and empty lists vanish, keys are sorted, and 1.0 comes back as 1.
Json as_stored(const Json& value) {
  // 2.0 becomes 2, while 2.5 stays as it is.
  if (value.is_number_float() && value == std::floor(value.get<double>())) return value.get<int64_t>();
  if (!value.is_structured()) return value;
  // Stays null until a child is kept, so a container whose children all vanish vanishes too:
  // {"a":{"b":null}} becomes null.
  Json kept;
  for (const auto& [key, item] : value.items()) {
    const Json child = as_stored(item);
    // An array item keeps its index, and the gap before it is filled with null: [null,5] stays so,
    // while [5,null] becomes [5].
    if (!child.is_null()) (value.is_array() ? kept[std::stoul(key)] : kept[key]) = child;
  }
  return kept;
}

void answer(Response& response, const Json& body, int status = 200) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

}  // namespace

// The handlers and `token` expect the mutex to be held already and must not lock it themselves.
struct FakeBackend::State {
  using Handler = void (State::*)(const Request&, Response&);

  /// Runs a handler unless a fault gets in first.
  httplib::Server::Handler route(Handler handler) {
    return [this, handler](const Request& request, Response& response) {
      std::unique_lock lock(mutex);
      // Logged before the fault is chosen, so requests that fail are in the list as well.
      sent.push_back({request.method, request.path, request.get_header_value("if-match")});
      // kEvery is -1, so it passes this test and is not counted down below. With 2, the first two
      // matching requests fail and the third passes.
      const bool faulty = faults_left != 0 && (request.path.starts_with(faulty_prefix) ||
                                               (request.method + " " + request.path).starts_with(faulty_prefix));
      if (faulty && faults_left > 0) --faults_left;
      // A copy, because `fault` may change during the wait below, and the request must still end
      // as the fault it met.
      Fault met = faulty ? fault : Fault::none;
      // The handler's effects stay, such as a stored write, although its answer is thrown away
      // further down.
      if (met == Fault::lost) (this->*handler)(request, response);
      if (met == Fault::hanging || met == Fault::held || met == Fault::lost) {
        ++holding;
        // Waiting releases the mutex, so other requests and the test's own calls go on. Setting
        // the same fault again does not end the wait.
        healed.wait(lock, [this, met] { return fault != met; });
        --holding;
        // Only a held request goes on to be answered normally; a hanging one falls through to the
        // 500 at the end, and a lost one to the cut connection.
        if (met == Fault::held) met = Fault::none;
      }
      if (met == Fault::none && handler == &State::database && !upstream.empty()) {
        // The real database may take long to answer, and holding the mutex meanwhile would block
        // every other request and the test.
        lock.unlock();
        return forward(request, response);
      }
      if (met == Fault::none) return (this->*handler)(request, response);
      if (met == Fault::refused || met == Fault::lost) {
        // The headers go out before the body is asked for, and then the connection ends: no answer comes whole.
        response.body.clear();
        return response.set_content_provider(1, "application/json",
                                             [](size_t, size_t, httplib::DataSink&) { return false; });
      }
      if (met == Fault::unauthorized) return answer(response, {{"error", "Permission denied"}}, 401);
      if (met == Fault::garbage) return response.set_content("<html>\xff\xfe Welcome to our hotel", "text/html");
      if (met == Fault::error_page || met == Fault::portal_page) {
        response.status = met == Fault::error_page ? 502 : 200;
        // 6 << 20 is 6,291,456 spaces.
        return response.set_content("<html>" + std::string(6 << 20, ' ') + "Bad gateway</html>", "text/html");
      }
      if (met == Fault::truncated) {
        // 500 bytes are announced and 10 sent. Those 10 are valid JSON on their own, so only the
        // length shows that the answer was cut.
        return response.set_content_provider(500, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
          sink.write(R"({"ruby":1})", 10);
          return false;
        });
      }
      // Reached by `server_error`, and by `hanging` once it is released.
      answer(response, {{"error", request.target}}, 500);
    };
  }

  // The age is part of the text, so raising it makes every earlier token unequal to the current
  // one.
  std::string token() const { return kTokenMark + std::to_string(token_age); }

  void authorize(const Request& request, Response& response) {
    // Kept so that the code can later be redeemed only with the verifier whose hash this is.
    challenges.insert(request.get_param_value("code_challenge"));
    response.set_redirect(request.get_param_value("redirect_uri") + "?" +
                          form_encode({{"code", "SECRET code"}, {"state", request.get_param_value("state")}}));
  }

  void identity_token(const Request& request, Response& response) {
    // The verifier is hashed and encoded as the client did for its challenge, and must match one
    // seen by `authorize`.
    const bool proven = request.get_param_value("code") == "SECRET code" &&
                        challenges.contains(base64url_encode(sha256(request.get_param_value("code_verifier"))));
    // The plus sign tests the client's form encoding: sent unescaped it would be read as a space
    // and refused.
    if (!proven && request.get_param_value("refresh_token") != "SECRET+login") {
      return answer(response, {{"error", "invalid_grant"}}, 400);
    }
    answer(response, {{"id_token", "SECRET.e30.x"}, {"refresh_token", "SECRET+login"}, {"expires_in", 3600}});
  }

  void accounts(const Request& request, Response& response) {
    if (request.path.ends_with(":delete")) {
      account = false;
      return answer(response, {{"kind", "identitytoolkit#DeleteAccountResponse"}});
    }
    if (request.path.ends_with(":lookup")) {
      if (!account) return answer(response, {{"error", {{"code", 400}, {"message", "USER_NOT_FOUND"}}}}, 400);
      const Json user{{"localId", kUserId}, {"providerUserInfo", {{{"providerId", "google.com"}}}}};
      return answer(response, {{"users", {user}}});
    }
    // Any other call under accounts counts as a sign-in, which also brings a deleted account back.
    account = true;
    // The lifetime is text here, but a number in the identity provider's answer.
    answer(response,
           {{"localId", kUserId}, {"idToken", token()}, {"refreshToken", "SECRET/+="}, {"expiresIn", "3600"}});
  }

  void refresh(const Request& request, Response& response) {
    if (request.get_param_value("refresh_token") != "SECRET/+=") return answer(response, {}, 400);
    // Gives the current token, so a client whose token was expired gets a working one by
    // refreshing.
    answer(response, {{"id_token", token()}, {"expires_in", "3600"}});
  }

  void database(const Request& request, Response& response) {
    // The part between /db/ and .json: /db/users/alice.json gives users/alice.
    const std::string path = request.matches[1];
    const bool open = request.method == "GET" && (path.starts_with("season/") || path.starts_with("ab_user_group/"));
    // The last part of the path must be the user's ID and the token the current one; an expired
    // token gets 401.
    const bool own = path.ends_with(std::string("/") + kUserId) && request.get_param_value("auth") == token();
    if (!open && !own && !trusting) return answer(response, {{"error", "Permission denied"}}, 401);
    // A path not seen before gets a null node, whose tag is then that of null.
    Json& node = nodes[path];
    // The conditional writes of the hosted database: a version tag on request, and a write only over that version.
    if (request.method == "PUT" && request.has_header("if-match") &&
        request.get_header_value("if-match") != tag(node)) {
      // Nothing is written; the client gets the current value and tag, from which it can try
      // again.
      response.set_header("ETag", tag(node));
      return answer(response, node, 412);
    }
    // A request without a body, as a deletion is, leaves null.
    if (request.method != "GET") node = request.body.empty() ? Json() : as_stored(Json::parse(request.body));
    if (request.get_header_value("x-firebase-etag") == "true") response.set_header("ETag", tag(node));
    answer(response, node);
    // Runs after the answer has been filled, so the client holds the old value and a tag that is
    // already stale, and its conditional write meets 412. The exchange empties `meanwhile`, so
    // this happens once.
    if (request.get_header_value("x-firebase-etag") == "true" && meanwhile && meanwhile->first == path) {
      node = as_stored(Json::parse(std::exchange(meanwhile, {})->second));
    }
  }

  // Object keys are dumped in sorted order, so equal content gives equal tags however it was
  // written.
  static std::string tag(const Json& node) { return to_hex(sha256(node.dump())); }

  /// A client of the real database, which waits for it longer than the game does, so that the game's own time-out
  /// is the one that counts.
  httplib::Client upstream_client() const {
    httplib::Client client(upstream);
    client.set_read_timeout(std::chrono::seconds(60));
    return client;
  }

  /// To the real database, with the headers of its conditional writes. Its answer comes back as it was.
  void forward(const Request& request, Response& response) const {
    httplib::Client client = upstream_client();
    httplib::Headers headers;
    for (const char* name : {"if-match", "x-firebase-etag"}) {
      if (request.has_header(name)) headers.emplace(name, request.get_header_value(name));
    }
    // The target includes the query, so the token goes along: /db/users/alice.json?auth=x becomes
    // /users/alice.json?auth=x.
    const std::string target = request.target.substr(std::string_view("/db").size());
    const httplib::Result result = request.method == "GET" ? client.Get(target, headers)
                                   : request.method == "PUT"
                                       ? client.Put(target, headers, request.body, "application/json")
                                       : client.Delete(target, headers);
    if (!result) return answer(response, {{"error", "the database did not answer"}}, 502);
    response.status = result->status;
    if (result->has_header("ETag")) response.set_header("ETag", result->get_header_value("ETag"));
    response.set_content(result->body, "application/json");
  }

  /// The text of a node of the real database, read or written without a token.
  std::string upstream_node(const std::string& path, const std::optional<std::string>& json = {}) const {
    httplib::Client client = upstream_client();
    const std::string target = "/" + path + ".json";
    const httplib::Result result = json ? client.Put(target, *json, "application/json") : client.Get(target);
    // Throws instead of giving "null", which a test would take for an empty node.
    if (!result || result->status != 200) throw std::runtime_error("the database did not answer for " + path);
    // Parsed and dumped again, so the spacing matches the text that local nodes give.
    return Json::parse(result->body).dump();
  }

  void project(const Request& request, Response& response) {
    if (request.path.ends_with("/installations")) return answer(response, {{"authToken", {{"token", token()}}}});
    // An expired token is refused here as well.
    if (Json::parse(request.body)["app_instance_id_token"] != token()) return answer(response, {}, 403);
    answer(response, {{"entries", {{"ab_first_artifact", "7"}}}, {"state", "UPDATE"}});
  }

  // Carries an offset on purpose of the format: 09:30 at +09:00 is 00:30 UTC.
  void time(const Request&, Response& response) { answer(response, "2024-01-01T09:30:00+09:00"); }

  void listen() {
    // The first call takes any free port; later ones take the same again, so addresses already
    // given out by `settings` still hold after a restart.
    port = port == 0 ? server.bind_to_any_port("127.0.0.1") : server.bind_to_port("127.0.0.1", port) ? port : -1;
    if (port < 0) throw std::runtime_error("the fake backend has no port");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  // Does nothing when already closed. The join waits for running handlers, so waiting requests
  // must be woken first and the mutex must be free.
  void close() {
    if (!thread.joinable()) return;
    server.stop();
    thread.join();
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  // Notified by `inject` after each change of the fault.
  std::condition_variable healed;
  Fault fault = Fault::none;
  std::string faulty_prefix;
  int faults_left = kEvery;
  int holding = 0;
  /// Of every code handed out: a code redeemed late is still good.
  std::set<std::string> challenges;
  // By whole path, such as users/alice; a write to a longer path makes an entry of its own.
  std::map<std::string, Json> nodes;
  std::optional<std::pair<std::string, std::string>> meanwhile;
  std::vector<Sent> sent;
  int token_age = 0;
  bool account = false;
  bool trusting = false;
  std::string upstream;
};

FakeBackend::FakeBackend() : state_(std::make_unique<State>()) {
  State& state = *state_;
  constexpr char kNode[] = "/db/(.*)\\.json";
  // One request per connection, so cutting one leaves the others alone.
  state.server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
  state.server.Get("/auth", state.route(&State::authorize))
      .Post("/token", state.route(&State::identity_token))
      .Post("/v1/accounts:.*", state.route(&State::accounts))
      .Post("/v1/token", state.route(&State::refresh))
      .Post("/v1/projects/.*", state.route(&State::project))
      .Get("/time", state.route(&State::time))
      .Get(kNode, state.route(&State::database))
      .Put(kNode, state.route(&State::database))
      .Delete(kNode, state.route(&State::database));
  // Last, so that no request can come before its route exists.
  state.listen();
}

// Changes the fault, which releases waiting handlers, and then stops and joins the thread before
// the state it uses goes away.
FakeBackend::~FakeBackend() { inject(Fault::refused); }

Settings FakeBackend::settings() const {
  const std::string url = "http://127.0.0.1:" + std::to_string(state_->port);
  return {.backend = Backend::http,
          .http = {"demo-game",
                   "app",
                   "key",
                   url + "/db",
                   url + "/time",
                   {"game", "", "com.example.game", url + "/auth", url + "/token"},
                   url,
                   url,
                   url,
                   url,
                   kTimeout,
                   false}};
}

// With `refused`, the prefix "/" and no limit the server stops; with a limit of 3 it keeps
// listening and cuts three connections. Any other call starts a stopped server again.
void FakeBackend::inject(Fault fault, const std::string& prefix, int times) {
  {
    // Let go before closing, since the handlers being joined need the mutex to finish.
    const std::scoped_lock lock(state_->mutex);
    state_->fault = fault;
    state_->faulty_prefix = prefix;
    state_->faults_left = times;
  }
  state_->healed.notify_all();
  if (fault == Fault::refused && prefix == "/" && times == kEvery) return state_->close();
  if (!state_->thread.joinable()) state_->listen();
}

int FakeBackend::holding() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->holding;
}

bool FakeBackend::has_account() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->account;
}

void FakeBackend::expire_tokens() {
  const std::scoped_lock lock(state_->mutex);
  ++state_->token_age;
}

void FakeBackend::trust_everyone() {
  const std::scoped_lock lock(state_->mutex);
  state_->trusting = true;
}

void FakeBackend::forward_database(const std::string& url) {
  const std::scoped_lock lock(state_->mutex);
  state_->upstream = url;
}

std::string FakeBackend::node(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  if (!state_->upstream.empty()) return state_->upstream_node(path);
  // A path below a node is a place inside its JSON.
  for (size_t end = path.size();; end = path.rfind('/', end - 1)) {
    if (const auto found = state_->nodes.find(path.substr(0, end)); found != state_->nodes.end()) {
      const Json::json_pointer inside(path.substr(end));
      // Asked first, since indexing by a pointer would create the missing place.
      return found->second.contains(inside) ? found->second[inside].dump() : "null";
    }
    if (end == 0 || end == path.npos) return "null";
  }
}

std::string FakeBackend::tag(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  // A path that was never written gives the tag of null, as a request for it would.
  return State::tag(state_->nodes[path]);
}

std::vector<FakeBackend::Sent> FakeBackend::sent() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->sent;
}

void FakeBackend::change_after_next_read(const std::string& path, const std::string& json) {
  const std::scoped_lock lock(state_->mutex);
  // Replaces a change that is still pending.
  state_->meanwhile = {path, json};
}

void FakeBackend::set_node(const std::string& path, const std::string& json) {
  const std::scoped_lock lock(state_->mutex);
  if (state_->upstream.empty()) {
    // Stored as given, without the alterations that a written request goes through.
    state_->nodes[path] = Json::parse(json);
  } else {
    state_->upstream_node(path, json);
  }
}

}  // namespace dz
