#pragma once

#include "services/applovin_zorvel_manager.h"
#include "services/events.h"
#include "services/firebase_zorvel_manager.h"
#include "services/realtime_database.h"
#include "services/server_time.h"

namespace dz {

/// The game's side of every online service, connected to each other. What they call in the rest of the game is left
/// to connect: `firebase.hooks`, `firebase.remote_hooks` and `ads.hooks`. No hook is called before the first
/// `Platform::poll()`, and the platform must not be polled once this or `node` has gone.
struct Services {
  Services(Node& node, Platform& platform, DataManager& data);

  Events events;
  ServerTime& server_time;
  ApplovinZorvelManager& ads;
  RealtimeDatabase database;
  FirebaseZorvelManager firebase;
};

}  // namespace dz
