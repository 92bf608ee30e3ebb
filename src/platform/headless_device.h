#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/device.h"

namespace dz {

/// A device for tools and tests: its clock moves only when told to, and it records what it is asked to do.
class HeadlessDevice : public Device {
 public:
  explicit HeadlessDevice(const Settings& settings = {}, DateTime local_start = DateTime(2025, 1, 15, 12))
      : Device(settings), start_(local_start) {}

  void set_local_time(DateTime local) {
    start_ = local;
    elapsed_ = 0;
  }
  void advance(double seconds) { elapsed_ += seconds; }

  void set_clipboard(const std::string& text) override { clipboard = text; }
  void allow_screen_sleep(bool allowed) override { screen_may_sleep = allowed; }
  DateTime utc_now() const override { return start_.add_seconds(std::llround(std::floor(elapsed_)) - zone_offset); }

  /// Seconds that local time is ahead of UTC.
  int zone_offset = 0;
  std::string clipboard;
  std::vector<std::string> opened_urls;
  bool screen_may_sleep = true;

 private:
  std::string preferred_locale() const override { return "en"; }
  bool launch(const std::string& url) override {
    opened_urls.push_back(url);
    return true;
  }
  int utc_offset(DateTime) const override { return zone_offset; }

  DateTime start_;
  double elapsed_ = 0;
};

}  // namespace dz
