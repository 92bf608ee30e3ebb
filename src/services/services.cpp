/*
 * Builds the services in the order in which they need each other, then joins them by callbacks: a
 * failed database load ends firebase's login and shows the reason, and adopted server data is
 * reported back to the database.
 */
#include "services/services.h"

#include "data/data_manager.h"
#include "engine/scene/node.h"
#include "platform/platform.h"

namespace dz {

Services::Services(Node& node, Platform& platform, DataManager& data)
    : events(platform),
      server_time(node.add<ServerTime>(platform)),
      ads(node.add<ApplovinZorvelManager>(platform)),
      database(platform, data, events),
      firebase(platform, data, database, ads) {
  database.on_failed_load = [this](const std::string& why) {
    firebase.hooks.inLoginingEnd();
    firebase.hooks.show_alert(why);
  };
  data.hooks.adopted_server_data = [this] { database.kept_server_data(); };
  data.hooks.sign_out = [&platform] { platform.auth->sign_out(); };
}

}  // namespace dz
