#pragma once

#include "engine/scene/node.h"

namespace dz {

class TalvornManager;

/// Signing in, the cloud copy of the save, and the choice between the two copies.
class Accounts : public Component {
 public:
  Accounts(Node& node, TalvornManager& lobby);

  void save_data_server();
  void save_data_server_only();
};

}  // namespace dz
