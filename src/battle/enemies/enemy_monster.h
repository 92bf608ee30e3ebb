#pragma once

#include "data/stage_records.h"
#include "engine/scene/node.h"

namespace dz {

class Turret1;

/// One blow to a monster.
struct Hit {
  int m_damage = 0;
  bool m_critical_flag = false;
  bool m_head_shot = false;
  float m_slow_time = 0;
  float m_stun_time = 0;
  /// The kind of its floating number: 0 ordinary, 1 burn, 2 poison; 99 ends an illusion.
  int dot_flag = 0;
  /// Who is credited in the damage meter; -1 for nobody.
  int attack_chipset_id = -1;
};

/// A monster or a boss. It has no frame of its own: the spawner drives it.
class EnemyMonster : public Component {
 public:
  MonsterInform my_monster_inform;
  int current_hp = 0;
  int max_hp = 0;
  /// A registered boss: it shows on the boss bar and its death counts for the clear.
  bool boss_flag = false;
  /// Dormant, hidden, and an illusion: the robot aims at none of these.
  bool flower_state = false;
  bool hide_flag = false;
  bool illusion_flag = false;
  /// The robot keeps these two: it is aiming at this monster; it is touching it.
  bool nearest_flag = false;
  bool atk_flag = false;
  /// A turret that it attacks in place of the robot.
  Ref<Turret1> aggro_target_tr;

  Vec2 position() const;
  /// Where shots aim.
  Vec2 p1_targeting_position() const;
  /// False while it is dead or in the air.
  bool collider_enabled() const;

  /// The only way anything hurts it. Returns the damage credited to the meter.
  int dmg_event(const Hit& hit);
  void set_fire_dmg(int m_dmg, float m_time, int m_atk_chipset);
  void clear_monster();
  /// A living bomber that touches the robot or a turret dies and explodes; any other monster does nothing.
  void explode_on_contact();
};

}  // namespace dz
