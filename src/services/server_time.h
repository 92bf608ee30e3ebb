#pragma once

#include "engine/scene/component.h"
#include "platform/completion.h"
#include "platform/date_time.h"

namespace dz {

class Platform;

/// The clock for all that must not follow the device's own: daily resets, energy, seasons. It fetches the time when
/// it is created, when asked, and every little while until it has one; in between it counts seconds of game time, so
/// it stands still in a paused battle.
class ServerTime : public Component {
 public:
  ServerTime(Node& node, Platform& platform);

  /// In the device's zone; year 1 until the first plausible answer. Only such an answer replaces it: otherwise it
  /// goes on counting from the last time that was trusted.
  DateTime Now;
  /// Set from the start of every fetch until a plausible answer arrives. While it is set, `Now` is no ground for
  /// anything that the clock decides.
  bool offlineFlag = true;

  void GetNetworkTime();
  /// Holds the clock; `OnFocusApp` releases it and fetches the time again.
  void OnPauseApp() { bPaused = true; }
  void OnFocusApp();

  /// The low 32 bits of `x`, with their bytes in the opposite order.
  static uint32_t SwapEndianness(uint64_t x) { return __builtin_bswap32(static_cast<uint32_t>(x)); }

 private:
  void OnTimeReceived(const Result<DateTime>& utc);
  void AddSecond();

  Platform& platform_;
  bool bPaused = false;
  /// Fetches asked for and not yet answered.
  int open_fetches_ = 0;
  int seconds_since_fetch_ = 0;
};

}  // namespace dz
