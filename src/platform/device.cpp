#include "platform/device.h"

#include <algorithm>

#include "engine/core/log.h"

namespace dz {

const char* app_version() { return DAZEVEZ_VERSION; }

bool Device::open_url(const std::string& url) {
  static constexpr std::string_view kSchemes[] = {"https://", "http://", "market://", "itms-apps://"};
  const bool known = std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); });
  const bool printable = std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' ' || letter == 127; });
  if (known && printable) return launch(url);
  log_warning(url.empty() ? "This link is not set" : "Only web and store addresses are opened");
  return false;
}

}  // namespace dz
