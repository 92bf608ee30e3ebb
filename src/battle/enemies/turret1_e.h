#pragma once

#include "engine/scene/node.h"

namespace dz {

class EnemyMonster;

/// The cannon on a monster's back: it follows the robot, and fires the monster's basic shot while the monster walks on.
class Turret1_e : public Component {
 public:
  Turret1_e(Node& node, EnemyMonster& master);

  void turret_init(float m_atk_timer, float m_atk_range);
  void turret_end();
  /// The end of its barrel, in the world.
  Vec2 muzzle() const;

  void update(float dt) override;

 private:
  void operationg_on() { operating_flag = true; }
  void DestroyMe() { weapon_tr.hide(); }

  EnemyMonster& my_enemy_monster;
  Node& weapon_tr;
  Vec2 dir{0, 0};
  float atk_timer = 0.6f;
  float atk_range = 15;
  float chipset_timer = 0;
  bool operating_flag = false;
};

}  // namespace dz
