#pragma once

#include <map>

#include "platform/cloud.h"
#include "platform/http/http_client.h"

namespace dz {

class RestAuth;

/// The realtime database's REST protocol.
class RestDatabase final : public Database {
 public:
  RestDatabase(std::string url, HttpClient& http, RestAuth& auth) : url_(std::move(url)), http_(http), auth_(auth) {}

  void get(const std::string& path, Reply<std::optional<std::string>> reply) override;
  void set(const std::string& path, const std::string& json, Done done) override;
  void remove(const std::string& path, Done done) override { set(path, {}, std::move(done)); }
  /// Writes only over the version of the node that was checked, where the database tags its versions.
  void replace(const std::string& path, const std::string& json, Check unchanged,
               Reply<std::optional<std::string>> reply) override;

 private:
  /// What a path is to hold next, or nothing to remove it, and everyone who is waiting to hear of it.
  struct Write {
    std::string json;
    std::vector<Done> waiting;
    int generation = 0;
  };

  void write_next(const std::string& path);
  /// Fails once the sign-in of that `generation` is over: a late write must not land in the middle of the next one.
  void request(const char* method, const std::string& path, const std::string& json, int generation, bool may_retry,
               HttpClient::Handler handler, std::vector<std::string> headers = {kJsonBody});

  std::string url_;
  HttpClient& http_;
  RestAuth& auth_;
  /// A path is here while a write to it is on its way. Only the latest of those made meanwhile follows it.
  std::map<std::string, Write> next_writes_;
};

}  // namespace dz
