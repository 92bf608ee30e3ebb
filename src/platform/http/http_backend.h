#pragma once

#include "platform/http/http_client.h"
#include "platform/http/secrets.h"

namespace dz {

class BrowserSignIn;
class Platform;
class TextTable;

/// Puts the hosted backend behind the platform's accounts, database, remote values and network time.
class HttpBackend {
 public:
  /// Throws `ContentError` naming a setting that is missing or unsafe.
  HttpBackend(Platform& platform, Network& network, TextTable& table, const std::string& data_dir);

  void poll();
  bool busy() const { return http_.busy(); }

 private:
  HttpClient http_;
  Secrets secrets_;
  BrowserSignIn* browser_;
};

}  // namespace dz
