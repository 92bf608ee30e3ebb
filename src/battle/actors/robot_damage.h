#pragma once

#include "engine/scene/node.h"

namespace dz {

class PlayManager;
class Player1;

/// What a hit does to the robot: dodging, the shields against slows, ailments, armour, extra lives and death.
class RobotDamage {
 public:
  explicit RobotDamage(Player1& robot);

  /// Seconds left.
  float blind_timer = 0;
  float def_minus_timer = 0;

  /// Charges the shields that the robot's drones and pet grant.
  void arm_shields();
  bool dmg_event(int m_damage, float m_slow_amount, bool m_distance_flag, int m_bullet_type);
  void update(float dt);

 private:
  /// Absorbs one slowing hit, and then recharges.
  struct SlowShield {
    static constexpr float kRechargeSeconds = 30;
    bool flag = false;
    float timer = kRechargeSeconds;

    bool absorb();
  };

  bool avoids(int damage);
  bool absorbs_slow();
  void afflict(float slow, int bullet_type);
  void flinch(int damage);
  void use_extra_life();
  void die();
  Routine SwitchColor();
  Routine SwitchColorCrt();

  Player1& robot_;
  PlayManager& _pM;
  SlowShield shield_ar;
  SlowShield shield_ar2;
};

}  // namespace dz
