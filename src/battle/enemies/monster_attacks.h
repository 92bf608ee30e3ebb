#pragma once

namespace dz {

class EnemyMonster;

/// What a monster does without a skill: it hits what it touches, and a shooter fires its basic shot.
class MonsterAttacks {
 public:
  explicit MonsterAttacks(EnemyMonster& monster) : monster_(monster) {}

  /// Runs both clocks, and hits the robot or the taunting turret if it can.
  void tick(float dt);
  /// Winds up the basic shot when it is due. True for a shooter whose target is in range.
  bool shoot_if_due();
  void fireBullet();

 private:
  void fire_bullet_invoke(float m_target_time);
  void atk_event();
  void atk_turret();
  /// Begins an ordinary hit, unless it is too soon for another.
  bool swing();
  void end_dash();
  void feel_thorns();

  EnemyMonster& monster_;
  /// Seconds since the last hit, and since the last shot.
  float atk_timer = 0;
  float missile_timer = 0;
};

}  // namespace dz
