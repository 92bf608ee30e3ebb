#pragma once

#include "battle/enemies/monster_attacks.h"
#include "battle/enemies/monster_dash.h"
#include "battle/enemies/monster_gear.h"
#include "battle/enemies/monster_look.h"
#include "battle/enemies/monster_movement.h"
#include "battle/enemies/monster_skills.h"
#include "battle/enemies/monster_status.h"
#include "battle/enemies/monster_template.h"

namespace dz {

class EnemySpawner;
class PlayManager;
class Turret1;

/// One blow to a monster.
struct Hit {
  static constexpr int kBurn = 1;
  static constexpr int kPoison = 2;
  /// The only blow that an illusion feels.
  static constexpr int kDispel = 99;

  int m_damage = 0;
  bool m_critical_flag = false;
  bool m_head_shot = false;
  float m_slow_time = 0;
  float m_stun_time = 0;
  /// The kind of its floating number: 0, or one of the above.
  int dot_flag = 0;
  /// Who is credited in the damage meter; -1 for nobody.
  int attack_chipset_id = -1;
};

/// A monster or a boss. It has no frame of its own: the spawner drives it.
class EnemyMonster : public Component {
 public:
  /// Builds the monster's body on `node`. `InitMonster` brings it to life.
  EnemyMonster(Node& node, PlayManager& play, const MonsterInform& m_target, const MonsterTemplate& body);

  PlayManager& _pM;
  EnemySpawner& _es;
  const MonsterInform my_monster_inform;
  const MonsterTemplate traits;

  int current_hp = 0;
  int max_hp = 0;
  /// Survival's multiplier of its damage.
  int sur_add_per = 0;
  /// A registered boss: it shows on the boss bar and its death counts for the clear.
  bool boss_flag = false;
  /// Another monster summoned it.
  bool spawned_flag = false;
  bool die_flag = false;
  /// Dormant, hidden, and an illusion: the robot aims at none of these.
  bool flower_state = false;
  bool hide_flag = false;
  bool illusion_flag = false;
  /// Every hit counts as 1.
  bool stone_flag = false;
  /// The robot keeps these two: it is aiming at this monster; it is touching it.
  bool nearest_flag = false;
  bool atk_flag = false;
  /// Hidden for more than a second, it cannot be hurt.
  float hide_timer = 0;
  /// A turret that it attacks in place of the robot.
  Ref<Turret1> aggro_target_tr;

  Body& rb;
  MonsterLook& look;
  MonsterStatus status;
  MonsterMovement movement;
  MonsterAttacks attacks;
  MonsterDash dash;
  MonsterSkills skills;
  MonsterGear gear;

  void InitMonster(bool m_boss_flag, bool m_spawn_flag);
  /// One frame of its timed behaviours, status effects, steering, attacks and skills.
  void tick(float dt);
  void wake();

  Vec2 position() const { return node().position(); }
  /// Where shots aim.
  Vec2 p1_targeting_position() const { return position(); }
  /// False while it is dead or in the air.
  bool collider_enabled() const;
  /// It comes from the boss table, whether or not it is registered.
  bool is_boss() const { return my_monster_inform.id >= kFirstBossId; }
  /// The turret that taunts it, else the robot, else null.
  Node* target() const;

  /// The only way anything hurts it. Returns the damage credited to the meter.
  int dmg_event(const Hit& hit);
  /// The same at the end of the frame.
  Routine dmg_event_co(Hit hit);
  void set_fire_dmg(int m_dmg, float m_time, int m_atk_chipset) { status.fire.set(m_dmg, m_time, m_atk_chipset); }
  void set_poison_dmg(int m_dmg, float m_time) { status.poison.set(m_dmg, m_time, CHIPSET_ID::POISON_GAS_MINE); }
  void my_heal_event(int m_heal_amount);
  void refreshHP();

  /// A blow that kills whatever can be hurt.
  void clear_monster();
  void clear_monster_no_exp();
  /// A living bomber that touches the robot or a turret dies and explodes; any other monster does nothing.
  void explode_on_contact();

 private:
  void grow_older(float dt);
  bool refuses(const Hit& hit);
  void flinch(const Hit& hit);
  bool falls_to_headshot(const Hit& hit);
  void credit(const Hit& hit, int amount);

  void die();
  void report_boss_death();
  void test_end_of_run();
  Routine burst();
  Routine delay_on_explosion_area(float m_target_sec);

  float dmg_stun_amount = 0;
  /// The clock of its speeding up, its aura's growth or its illusion's end.
  float life_time = 0;
  bool no_exp = false;
};

}  // namespace dz
