#include "platform/http/redirect_listener.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <utility>

namespace dz {
namespace {

/// In no language: a tick, and the name of the game to go back to.
constexpr char kPage[] =
    "<!doctype html><meta charset=utf-8><title>Dazevez</title>"
    "<body style='background:#1b2140;color:#00ffea;font:48px sans-serif;text-align:center;padding-top:30vh'>"
    "&#10003; Dazevez";

}  // namespace

struct RedirectListener::Server {
  httplib::Server http;
  std::future<bool> listening;
  std::mutex mutex;
  std::optional<std::string> arrived;
};

RedirectListener::RedirectListener(const std::string& path, const std::string& state)
    : server_(std::make_unique<Server>()) {
  Server& server = *server_;
  server.http.set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_read_timeout(1);
  // httplib's default would let another program share the port.
  server.http.set_socket_options([](socket_t) {});
  server.http.Get(".*", [&server, path, state](const httplib::Request& request, httplib::Response& response) {
    if (request.path != path || request.get_param_value("state") != state) {
      response.status = 404;
      return;
    }
    response.set_content(kPage, "text/html");
    const std::scoped_lock lock(server.mutex);
    server.arrived = request.target;
  });

  const int port = server.http.bind_to_any_port("127.0.0.1");
  if (port < 0) return;
  redirect_uri_ = "http://127.0.0.1:" + std::to_string(port) + path;
  server.listening = std::async(std::launch::async, [&server] { return server.http.listen_after_bind(); });
  // A server that is not yet running would miss the order to stop.
  while (!server.http.is_running() &&
         server.listening.wait_for(std::chrono::microseconds(100)) != std::future_status::ready) {
  }
}

RedirectListener::~RedirectListener() {
  stop();
  if (server_->listening.valid()) server_->listening.wait();
}

std::optional<std::string> RedirectListener::take() {
  const std::scoped_lock lock(server_->mutex);
  return std::exchange(server_->arrived, std::nullopt);
}

void RedirectListener::stop() {
  if (!std::exchange(redirect_uri_, {}).empty()) server_->http.stop();
}

}  // namespace dz
