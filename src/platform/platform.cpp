/*
 * Builds the services that the settings choose around one shared network, whose due completions go
 * out with each poll.
 */
#include "platform/platform.h"

#include "platform/embedded/embedded.h"
#include "platform/http/http_backend.h"

namespace dz {

Platform::Platform(Settings chosen, const std::string& data_dir, Device& device)
    : settings(std::move(chosen)), device(device), store(data_dir), embedded_(data_dir, "services.db") {
  if (settings.backend == Backend::http) {
    http_ = std::make_unique<HttpBackend>(*this, network_, embedded_, data_dir);
  } else {
    embed_accounts(*this, network_, embedded_);
    embed_cloud(*this, network_, embedded_);
  }
  embed_leaderboard(*this, network_, embedded_);
  embed_silent_services(*this, network_);
}

// Defined here because deleting `http_` needs the complete `HttpBackend`, which the header only
// declares.
Platform::~Platform() = default;

void Platform::poll() {
  // Comes first so that whatever it posts to the network is delivered in this same call.
  if (http_) http_->poll();
  network_.deliver();
}

bool Platform::awaits_server() const { return http_ && http_->busy(); }

}  // namespace dz
