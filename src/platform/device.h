#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/date_time.h"
#include "platform/settings.h"

namespace dz {

/// The version of this build, such as "1.0.0".
const char* app_version();

/// What the machine that runs the game offers.
class Device {
 public:
  explicit Device(const Settings& settings) : platform_(settings.platform), language_(settings.system_language) {}
  virtual ~Device() = default;

  PlatformKind platform() const { return platform_; }
  std::string app_version() const { return dz::app_version(); }
  /// A locale such as "ko", "pt_BR" or "zh-Hant".
  std::string system_language() const { return language_.empty() ? preferred_locale() : language_; }

  /// Opens a web or store address outside the game; a desktop opens a store's address as its web page. Anything else,
  /// an unset link included, is refused.
  bool open_url(const std::string& url);
  /// A link of the game's own scheme has opened the game or brought it back; it is read once.
  void receive_link(std::string url) { link_ = std::move(url); }
  std::optional<std::string> take_link() { return std::exchange(link_, std::nullopt); }
  virtual void set_clipboard(const std::string& text) = 0;
  virtual void allow_screen_sleep(bool allowed) = 0;

  /// The main loop ends after the frame in which this was called.
  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  void set_target_frame_rate(int frames_per_second) { target_frame_rate_ = frames_per_second; }
  int target_frame_rate() const { return target_frame_rate_; }

  /// The device's own clock, which the player can set: no reward may depend on it directly.
  virtual DateTime utc_now() const = 0;
  DateTime local_now() const { return to_local(utc_now()); }
  DateTime to_local(DateTime utc) const { return utc.add_seconds(utc_offset(utc)); }
  DateTime to_utc(DateTime local) const {
    return local.add_seconds(-utc_offset(local.add_seconds(-utc_offset(local))));
  }

 private:
  virtual std::string preferred_locale() const = 0;
  virtual bool launch(const std::string& url) = 0;
  /// Seconds that the device's zone is ahead of UTC at that moment.
  virtual int utc_offset(DateTime utc) const = 0;

  PlatformKind platform_;
  std::string language_;
  std::optional<std::string> link_;
  int target_frame_rate_ = 60;
  bool quit_requested_ = false;
};

}  // namespace dz
