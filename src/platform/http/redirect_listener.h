#pragma once

#include <memory>
#include <optional>
#include <string>

namespace dz {

/// Waits, on a free port of this machine, for the browser to come back from signing in.
class RedirectListener {
 public:
  /// Only a request for `path` that carries `state` is taken.
  RedirectListener(const std::string& path, const std::string& state);
  ~RedirectListener();

  /// Empty when no port could be had.
  const std::string& redirect_uri() const { return redirect_uri_; }
  /// The address that the browser asked for, once it has.
  std::optional<std::string> take();
  /// Closes the port without waiting for the connections that are open.
  void stop();

 private:
  struct Server;
  std::unique_ptr<Server> server_;
  std::string redirect_uri_;
};

}  // namespace dz
