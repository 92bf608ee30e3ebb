#pragma once

#include <memory>
#include <string>

#include "platform/accounts.h"
#include "platform/advertising.h"
#include "platform/cloud.h"
#include "platform/device.h"
#include "platform/engagement.h"
#include "platform/key_value_store.h"
#include "platform/network.h"
#include "platform/reporting.h"
#include "platform/settings.h"

namespace dz {

class HttpBackend;

/// Everything outside the game, as the settings choose it. A test may replace a service before the game is built.
class Platform {
 public:
  /// An empty `data_dir` keeps everything in memory. Throws `FolderTaken` when another copy of the game is using the
  /// folder, and `std::runtime_error`, with a message for the player, when it cannot be used.
  Platform(Settings settings, const std::string& data_dir, Device& device);
  ~Platform();

  /// Delivers the completions that are due. Call it once a frame, also while the game is paused.
  void poll();
  /// Whether a request is on its way to a real server, which takes real time to answer.
  bool awaits_server() const;
  /// While the network is off, every request to an outside service fails and every event is lost.
  void set_network(bool on) { network_.online = on; }

  const Settings settings;
  Device& device;
  KeyValueStore store;

 private:
  Network network_;
  /// What the embedded services keep between launches.
  TextTable embedded_;
  std::unique_ptr<HttpBackend> http_;

 public:
  std::unique_ptr<Auth> auth;
  std::unique_ptr<GoogleSignIn> google;
  /// Null where Sign in with Apple does not exist.
  std::unique_ptr<AppleSignIn> apple;
  std::unique_ptr<Database> database;
  std::unique_ptr<RemoteConfig> remote_config;
  std::unique_ptr<NetworkTime> network_time;

  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<AttributionA> attribution_a;
  std::unique_ptr<AttributionB> attribution_b;
  std::unique_ptr<Social> social;
  std::unique_ptr<Ads> ads;
  std::unique_ptr<Consent> consent;
  std::unique_ptr<Review> review;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Leaderboard> leaderboard;
};

}  // namespace dz
