#pragma once

#include "battle/actors/chipset_live_data.h"
#include "engine/scene/node.h"

namespace dz {

class Beam;
class BulletCircle;
class EnemyMonster;
class LightningArc;
class PlayManager;
class Player1;

/// The weapons that stay on the robot while they hurt: the laser, the tesla coil, the flame, the sonic boom, the
/// bazooka and the hurting shield. `reach` is always the distance to the nearest target.
class RobotEmitters {
 public:
  /// They hang from `holder`, which sits on the robot.
  RobotEmitters(Node& holder, Player1& robot);

  /// Hands a recomputed record to whatever is always armed with it.
  void arm(ChipsetLiveData& live);

  /// Every frame.
  void drive_laser(const ChipsetLiveData& live, float reach, float dt);
  void update(float dt);

  void stop_laser();
  void put_out_flame() { flame_thrower_p.hide(); }
  void discharge(const ChipsetLiveData& live, Vec2 tip);
  void feed_flame(const ChipsetLiveData& live, float reach);
  void fire_sonic_boom(ChipsetLiveData& live);
  void fire_bazooka(ChipsetLiveData& live);

 private:
  Player1& robot_;
  PlayManager& _pM;
  Beam& beam_;
  /// The target that a laser with `laser_one_man` holds on to.
  Ref<EnemyMonster> laser_one_man_obj;
  std::array<LightningArc*, 10> tesla_lightnings;
  Node& flame_thrower_p;
  BulletCircle& sonic_boom_b;
  BulletCircle& lazer_bazooka;
  BulletCircle& shield_atk_;
  bool shield_hurts_ = false;
};

}  // namespace dz
