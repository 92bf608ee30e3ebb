#include "platform/platform.h"

#include "engine/core/files.h"
#include "platform/embedded/embedded.h"

namespace dz {

Platform::Platform(Settings chosen, const std::string& data_dir, Device& device)
    : settings(std::move(chosen)), device(device), store(data_dir), embedded_(data_dir, "services.db") {
  if (settings.backend == Backend::http) throw ContentError("settings: backend: this build has no http backend");
  embed_accounts(*this, network_, embedded_);
  embed_cloud(*this, network_, embedded_);
  embed_leaderboard(*this, network_, embedded_);
  embed_silent_services(*this, network_);
}

}  // namespace dz
