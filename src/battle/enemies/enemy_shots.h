#pragma once

#include "engine/scene/node.h"

namespace dz {

class PlayManager;
class Turret1;

/// What a monster shoots or throws.
class Bullet_e : public Component {
 public:
  /// 9999 cannot be dodged and passes through shield rings.
  int atk_dmg = 0;

  void impact_event();
  void AttackPlayer();
  void AttackAggroTurret(Turret1& m_target_turret);
};

/// The pools of the monsters' bullets, impacts, dash markers and heal effects.
class EnemyShots : public Component {
 public:
  /// `node` is a child of the battle's world. Nothing of `play` but its `game` may be used until the first frame.
  EnemyShots(Node& node, PlayManager& play);

  /// Gives everything back to its pool.
  void clear();
  /// The slow that ice shards give from now on.
  void set_ice_slow_amount(float seconds);
};

}  // namespace dz
