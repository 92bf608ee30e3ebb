#include "platform/http/rest_database.h"

#include "platform/http/rest_auth.h"
#include "platform/http/url.h"

namespace dz {
namespace {

constexpr int kUnauthorized = 401;

std::string encode_path(std::string_view path) {
  const size_t slash = path.find('/');
  return "/" + url_encode(path.substr(0, slash)) + (slash == path.npos ? "" : encode_path(path.substr(slash + 1)));
}

}  // namespace

void RestDatabase::get(const std::string& path, Reply<std::optional<std::string>> reply) {
  request("GET", path, {}, auth_.generation(), true, [reply](const HttpResponse& response) {
    if (!response.ok()) return reply({response});
    const answers::Json node = answers::parse(response.body);
    if (node.is_discarded()) return reply({{answers::kMalformed}});
    reply({{}, node.is_null() ? std::nullopt : std::optional(response.body)});
  });
}

void RestDatabase::set(const std::string& path, const std::string& json, Done done) {
  const auto [entry, idle] = next_writes_.try_emplace(path);
  entry->second.json = json;
  entry->second.generation = auth_.generation();
  entry->second.waiting.push_back(std::move(done));
  if (idle) write_next(path);
}

void RestDatabase::write_next(const std::string& path) {
  Write write = std::exchange(next_writes_[path], {});
  if (write.waiting.empty()) {
    next_writes_.erase(path);
    return;
  }
  request(write.json.empty() ? "DELETE" : "PUT", path, write.json, write.generation, true,
          [this, path, waiting = std::move(write.waiting)](const HttpResponse& response) {
            for (const Done& done : waiting) done(response);
            write_next(path);
          });
}

void RestDatabase::request(const char* method, const std::string& path, const std::string& json, int generation,
                           bool may_retry, HttpClient::Handler handler) {
  if (generation != auth_.generation()) return handler({{"the signed-in account has changed"}});
  auth_.with_token([=, this](const Result<std::string>& token) {
    if (!token.ok()) return handler({token});
    const bool guest = token.value.empty();
    const std::string url = url_ + encode_path(path) + ".json" + (guest ? "" : "?auth=" + url_encode(token.value));
    http_.send({method, url, json, {kJsonBody}}, [=, this](const HttpResponse& response) {
      if (response.status != kUnauthorized || guest || !may_retry) return handler(response);
      auth_.distrust_token();
      request(method, path, json, generation, false, handler);
    });
  });
}

}  // namespace dz
