#pragma once

#include "platform/device.h"

namespace dz {

/// The real machine. The clipboard and screen sleep need SDL's video to have been started.
class SdlDevice : public Device {
 public:
  using Device::Device;

  /// Tells the person at the machine something before the game has a window, and waits until they have read it.
  /// Without a display, or with SDL's offscreen and dummy drivers, it returns at once.
  void show_message(const std::string& title, const std::string& text);
  void set_clipboard(const std::string& text) override;
  void allow_screen_sleep(bool allowed) override;
  DateTime utc_now() const override;

 private:
  std::string preferred_locale() const override;
  bool launch(const std::string& url) override;
  int utc_offset(DateTime utc) const override;
};

/// The system's per-user folder for this game's data.
std::string default_data_dir();

}  // namespace dz
