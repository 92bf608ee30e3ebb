/*
 * Connects the platform's sign-in, database, remote values and network time to REST endpoints over
 * one shared `HttpClient`. The `HttpBackend` constructor checks the settings, builds the services
 * and moves them into the platform, where they go on using the backend's client and secrets. The
 * backend must therefore outlive their use, and the platform must keep its Google sign-in for as
 * long as `poll` is called, since the backend holds only a plain pointer to it.
 */
#include "platform/http/http_backend.h"

#include "engine/core/files.h"
#include "platform/crypto.h"
#include "platform/http/browser_sign_in.h"
#include "platform/http/rest_auth.h"
#include "platform/http/rest_database.h"
#include "platform/platform.h"

namespace dz {
namespace {

using answers::Json;

// Stops at the first setting that fails and names it in the error.
void check(const HttpSettings& http, PlatformKind platform) {
  const auto require = [](bool holds, const std::string& field, const char* otherwise) {
    if (!holds) throw ContentError("settings: http." + field + ": " + otherwise);
  };
  const std::pair<const char*, const std::string&> addresses[] = {
      {"database_url", http.database_url},
      {"time_url", http.time_url},
      {"identity_url", http.identity_url},
      {"secure_token_url", http.secure_token_url},
      {"installations_url", http.installations_url},
      {"remote_config_url", http.remote_config_url},
      {"google.authorization_url", http.google.authorization_url},
      {"google.token_url", http.google.token_url}};
  for (const auto& [field, url] : addresses) {
    require(is_trusted_url(url), field, "expected an https address, or http to this machine");
  }
  require(!http.api_key.empty(), "api_key", "is needed");
  require(!http.project_id.empty(), "project_id", "is needed");
  require(!http.google.client_id.empty(), "google.client_id", "is needed");
  // A desktop gets its redirect through a loopback listener, so only a phone needs a scheme.
  require(platform == PlatformKind::desktop || !http.google.redirect_scheme.empty(), "google.redirect_scheme",
          "is needed on a phone");
  require(http.timeout_seconds > 0, "timeout_seconds", "must be above 0");
}

/// Registers this installation for a fresh token, and fetches the values with it.
class RestRemoteConfig final : public RemoteConfig {
 public:
  RestRemoteConfig(const HttpSettings& settings, HttpClient& http, TextTable& table)
      : settings_(settings), http_(http), table_(table) {}

  void fetch(Reply<RemoteValues> reply) override {
    const std::string id = installation_id();
    const Json installation{
        {"fid", id}, {"appId", settings_.app_id}, {"authVersion", "FIS_v2"}, {"sdkVersion", "w:0.6.4"}};
    // The second request waits for the first, since it carries the token issued there. The handler
    // captures `this`, so this object has to live until the answer has been handled.
    post(settings_.installations_url, "/installations", installation, [this, id, reply](const HttpResponse& response) {
      if (!response.ok()) return reply({response});
      const Json request{{"app_instance_id", id},
                         {"app_instance_id_token", answers::text(answers::parse(response.body), "/authToken/token")},
                         {"app_id", settings_.app_id},
                         {"app_version", app_version()}};
      post(settings_.remote_config_url, "/namespaces/firebase:fetch", request,
           [reply](const HttpResponse& fetched) { reply(read_values(fetched)); });
    });
  }

 private:
  static Result<RemoteValues> read_values(const HttpResponse& response) {
    if (!response.ok()) return {response};
    const Json answer = answers::parse(response.body);
    if (!answer.is_object()) return {{answers::kMalformed}};
    Result<RemoteValues> values;
    // Kept in a named variable because `items()` only refers to it. Without "entries" it is null,
    // the loop runs zero times and the result is empty but successful.
    const Json entries = answers::at(answer, "/entries");
    for (const auto& [key, value] : entries.items()) {
      if (value.is_string()) values.value.entries.emplace_back(key, value);
    }
    return values;
  }

  /// 22 characters, whose first four bits are 0111.
  std::string installation_id() {
    constexpr char kKey[] = "http:installation";
    // The id is made once and then read back, so that later fetches register as the same
    // installation.
    if (const std::optional<std::string> kept = table_.get(kKey)) return *kept;
    std::string bytes = random_bytes(17);
    // A random byte of 0xA5 becomes 0x75, binary 01110101. Its top six bits, 011101, give the
    // first character, "d"; other bytes give "c", "e" or "f".
    bytes[0] = static_cast<char>(0x70 | (bytes[0] & 0x0f));
    // 17 bytes encode to 23 characters, one more than is kept.
    std::string id = base64url_encode(bytes).substr(0, 22);
    table_.put(kKey, id);
    return id;
  }

  // The project and the key are encoded so that a character such as "/" or "&" in them cannot
  // change the path or the query.
  void post(const std::string& service, const char* path, const Json& body, HttpClient::Handler handler) {
    http_.send(
        {"POST",
         service + "/v1/projects/" + url_encode(settings_.project_id) + path + "?key=" + url_encode(settings_.api_key),
         answers::write(body),
         {kJsonBody}},
        std::move(handler));
  }

  const HttpSettings& settings_;
  HttpClient& http_;
  TextTable& table_;
};

/// An endpoint that answers with the date and time, quoted or bare. One that names no zone is in the device's.
class RestTime final : public NetworkTime {
 public:
  RestTime(std::string url, HttpClient& http, const Device& device)
      : url_(std::move(url)), http_(http), device_(device) {}

  void fetch(Reply<DateTime> reply) override {
    http_.send({.url = url_}, [this, reply](const HttpResponse& response) {
      if (!response.ok()) return reply({response});
      std::string text = response.body;
      std::erase_if(text, [](char letter) { return letter == '"' || letter == '\r' || letter == '\n'; });
      const std::optional<WrittenTime> written = parse_written_time(text);
      if (!written) return reply({{"the answer is not a date and time"}});
      // The offset is subtracted to reach UTC: 12:00 at +02:00, or 7200 seconds, gives 10:00. An
      // offset of 0 still counts as a named zone, because the test is whether there is one, not
      // its value.
      reply(
          {{}, written->utc_offset ? written->time.add_seconds(-*written->utc_offset) : device_.to_utc(written->time)});
    });
  }

 private:
  std::string url_;
  HttpClient& http_;
  const Device& device_;
};

}  // namespace

HttpBackend::HttpBackend(Platform& platform, Network& network, TextTable& table, const std::string& data_dir)
    : http_(network, platform.settings.http.timeout_seconds), secrets_(data_dir, platform.settings.http.use_keyring) {
  const HttpSettings& settings = platform.settings.http;
  // Comes before any service is built, so a bad setting throws while the platform is still
  // unchanged.
  check(settings, platform.device.platform());

  auto auth = std::make_unique<RestAuth>(settings, http_, network, secrets_);
  auto browser = std::make_unique<BrowserSignIn>(settings.google, platform.device, http_, network, secrets_);
  browser_ = browser.get();
  // The reference to `*auth` stays good after the move below, which hands over the pointer and
  // leaves the object in place.
  platform.database = std::make_unique<RestDatabase>(settings.database_url, http_, *auth);
  platform.remote_config = std::make_unique<RestRemoteConfig>(settings, http_, table);
  platform.network_time = std::make_unique<RestTime>(settings.time_url, http_, platform.device);
  platform.auth = std::move(auth);
  platform.google = std::move(browser);
}

void HttpBackend::poll() {
  // Comes first so that a token request started by a returning browser is moved on by the client
  // in the same call.
  browser_->poll();
  http_.poll();
}

}  // namespace dz
