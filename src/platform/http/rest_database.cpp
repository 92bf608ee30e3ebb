#include "platform/http/rest_database.h"

#include "platform/http/rest_auth.h"
#include "platform/http/url.h"

namespace dz {
namespace {

constexpr int kUnauthorized = 401;
constexpr int kPreconditionFailed = 412;
constexpr char kAskForVersion[] = "X-Firebase-ETag: true";

using Node = Result<std::optional<std::string>>;

/// An answer's body as a node: no text for null.
Node node_of(const HttpResponse& response) {
  const answers::Json node = answers::parse(response.body);
  if (node.is_discarded()) return {{answers::kMalformed}};
  return {{}, node.is_null() ? std::nullopt : std::optional(response.body)};
}

/// A failed answer as a node.
Node failure(const HttpResponse& response) {
  return {{response.error == kAnswerTooLarge ? Database::kTooLarge : response.error}};
}

std::string encode_path(std::string_view path) {
  const size_t slash = path.find('/');
  return "/" + url_encode(path.substr(0, slash)) + (slash == path.npos ? "" : encode_path(path.substr(slash + 1)));
}

}  // namespace

void RestDatabase::get(const std::string& path, Reply<std::optional<std::string>> reply) {
  request("GET", path, {}, auth_.generation(), true,
          [reply](const HttpResponse& response) { reply(response.ok() ? node_of(response) : failure(response)); });
}

void RestDatabase::replace(const std::string& path, const std::string& json, Check unchanged,
                           Reply<std::optional<std::string>> reply) {
  const int generation = auth_.generation();
  const auto put = [=, this](const HttpResponse& checked) {
    std::vector<std::string> headers{kJsonBody};
    if (const auto tag = checked.headers.find("etag"); tag != checked.headers.end()) {
      headers.push_back("if-match: " + tag->second);
    }
    request(
        "PUT", path, json, generation, true,
        [reply, json](const HttpResponse& written) {
          if (written.status == kPreconditionFailed) {
            Node now = node_of(written);
            return reply(now.ok() ? Node{{Database::kChanged}, now.value} : now);
          }
          // An answer cut short tells of no node too large to be read: the node is what was sent, if the write landed.
          if (!written.ok()) return reply({written});
          // The hosted database answers with the node as it stored it; a server that gives nothing stored it as sent.
          // Any other answer, such as a page put in its place on the way, leaves unknown whether the write landed.
          if (written.body.empty()) return reply({{}, json});
          const Node stored = node_of(written);
          if (!stored.ok()) return reply(stored);
          reply({{}, stored.value ? stored.value : std::optional(json)});
        },
        std::move(headers));
  };
  request("GET", path, {}, generation, true,
          [reply, unchanged, put](const HttpResponse& checked) {
            // Written over only where the caller expects it, and on the version tag that came with it.
            if (checked.error == kAnswerTooLarge && unchanged(std::string(Database::kTooLarge))) return put(checked);
            if (!checked.ok()) return reply(failure(checked));
            const Node now = node_of(checked);
            if (!now.ok()) return reply(now);
            if (!unchanged(now.value)) return reply({{Database::kChanged}, now.value});
            put(checked);
          },
          {kJsonBody, kAskForVersion});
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
                           bool may_retry, HttpClient::Handler handler, std::vector<std::string> headers) {
  if (generation != auth_.generation()) return handler({{"the signed-in account has changed"}});
  auth_.with_token([=, this](const Result<std::string>& token) {
    if (!token.ok()) return handler({token});
    const bool guest = token.value.empty();
    const std::string url = url_ + encode_path(path) + ".json" + (guest ? "" : "?auth=" + url_encode(token.value));
    http_.send({method, url, json, headers}, [=, this](const HttpResponse& response) {
      if (response.status != kUnauthorized || guest || !may_retry) return handler(response);
      auth_.distrust_token();
      request(method, path, json, generation, false, handler, headers);
    });
  });
}

}  // namespace dz
