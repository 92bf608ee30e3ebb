#include "platform/device.h"

#include <algorithm>

#include "engine/core/log.h"

namespace dz {

namespace {

/// A store's address as the page of the same thing on the store's web site, which a desktop browser can open.
std::string as_web_page(const std::string& url) {
  static constexpr std::string_view kAndroid = "market://", kApple = "itms-apps://";
  if (url.starts_with(kAndroid)) return "https://play.google.com/store/apps/" + url.substr(kAndroid.size());
  if (url.starts_with(kApple)) return "https://" + url.substr(kApple.size());
  return url;
}

}  // namespace

const char* app_version() { return DAZEVEZ_VERSION; }

bool Device::open_url(const std::string& url) {
  static constexpr std::string_view kSchemes[] = {"https://", "http://", "market://", "itms-apps://"};
  const bool known = std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); });
  const bool printable = std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' ' || letter == 127; });
  if (known && printable) return launch(platform_ == PlatformKind::desktop ? as_web_page(url) : url);
  log_warning(url.empty() ? "This link is not set" : "Only web and store addresses are opened");
  return false;
}

}  // namespace dz
