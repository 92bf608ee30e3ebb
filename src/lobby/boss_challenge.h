#pragma once

#include "engine/scene/node.h"

namespace dz {

class TalvornManager;

/// The weekly seasons of the boss challenge.
class BossChallenge : public Component {
 public:
  BossChallenge(Node& node, TalvornManager& lobby);

  void show_boss_chalenge();
};

}  // namespace dz
