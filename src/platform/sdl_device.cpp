/*
 * Answers the game's calls to the machine through SDL and the C library. A message, copy or link
 * that fails is logged and the game goes on; only a missing data folder throws.
 */
#include "platform/sdl_device.h"

#include <SDL.h>

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/core/log.h"

namespace dz {
namespace {

// The deleter is a function pointer, so `SDL_free` has to be passed along with each pointer.
template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

}  // namespace

void SdlDevice::show_message(const std::string& title, const std::string& text) {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
    log_warning(std::string("Cannot show a message: ") + SDL_GetError());
  }
}

void SdlDevice::set_clipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) log_warning(std::string("Cannot copy: ") + SDL_GetError());
}

void SdlDevice::allow_screen_sleep(bool allowed) { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

DateTime SdlDevice::utc_now() const { return DateTime::from_unix(std::time(nullptr)); }

std::string SdlDevice::preferred_locale() const {
  // SDL returns the list in order of preference and as one allocation, so freeing the first
  // element frees it all.
  const SdlMemory<SDL_Locale> first(SDL_GetPreferredLocales(), SDL_free);
  if (!first || !first->language) return "en";
  // "zh" with "TW" gives "zh_TW"; a language without a country stands alone, such as "ko".
  return first->country ? std::string(first->language) + '_' + first->country : first->language;
}

bool SdlDevice::launch(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  log_warning("The system could not open a link");
  return false;
}

int SdlDevice::utc_offset(DateTime utc) const {
  const std::time_t moment = utc.to_unix();
  std::tm local{};
  // Seconds east of UTC, with any daylight saving in force at that moment: nine hours ahead gives
  // 32400.
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::string default_data_dir() {
  const SdlMemory<char> path(SDL_GetPrefPath("", "dazevez"), SDL_free);
  if (!path) throw std::runtime_error(std::string("There is no folder for the game's data: ") + SDL_GetError());
  return path.get();
}

}  // namespace dz
