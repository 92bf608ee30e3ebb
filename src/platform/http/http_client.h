#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/completion.h"

namespace dz {

class Network;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::string body;
  std::vector<std::string> headers;
};

/// Anything but a whole answer with a status in the 200s is a failure. The error never repeats the address or the
/// answer, since either may hold a token.
struct HttpResponse : Outcome {
  /// 0 when no answer came.
  int status = 0;
  std::string body;
  /// Those of the final answer, by their names in lower case.
  std::map<std::string, std::string> headers;
};

/// The error of a request whose answer, with a status in the 200s, is longer than any that the game takes.
inline constexpr char kAnswerTooLarge[] = "the answer is too large";

inline constexpr char kJsonBody[] = "Content-Type: application/json";
inline constexpr char kFormBody[] = "Content-Type: application/x-www-form-urlencoded";

/// Requests that never hold up a frame. Certificates are verified, and plain http goes only to this machine.
class HttpClient {
 public:
  using Handler = std::function<void(const HttpResponse&)>;

  HttpClient(Network& network, float timeout_seconds);
  HttpClient(const HttpClient&) = delete;
  /// Gives the writes that are on their way a moment to arrive. No handler is called.
  ~HttpClient();

  void send(HttpRequest request, Handler handler);
  /// Moves the transfers on, and posts those that have ended to the network.
  void poll();
  bool busy() const;

 private:
  struct Transfer;
  void finish(void* handle, int code);

  Network& network_;
  float timeout_seconds_;
  void* multi_;
  std::list<Transfer> transfers_;
};

}  // namespace dz
