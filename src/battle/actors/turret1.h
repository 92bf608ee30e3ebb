#pragma once

#include "engine/scene/node.h"

namespace dz {

/// A turret or a decoy that the robot has placed.
class Turret1 : public Component {
 public:
  void dmg_event(int m_damage);
};

}  // namespace dz
