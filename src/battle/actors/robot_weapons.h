#pragma once

#include <vector>

#include "battle/actors/robot_emitters.h"
#include "battle/actors/robot_rings.h"

namespace dz {

class Arsenal;

/// Picks the robot's target, and lets each chipset act when its cooldown is over.
class RobotWeapons {
 public:
  explicit RobotWeapons(Player1& robot);

  RobotRings& rings() { return rings_; }

  /// Recomputes the record of every chipset that acts, and all that is laid out from them.
  void refresh();
  void update(float dt);
  /// Switches the laser off, until it next finds a target.
  void cease_fire() { emitters_.stop_laser(); }
  /// Puts everything away for good.
  void stand_down();

  void fireBullet(int id);
  void fireBombarding(int id);
  void makeTurret(int id);

 private:
  /// Returns the distance to the target, which is infinite when there is none.
  float choose_target();
  void run_chipset(int id, float reach, float dt);
  void act(int id, float reach);
  /// The second of a double shot, after that many seconds of real time.
  Routine fireBulletDelay(int id, float delay);
  Routine fireBombardingDelay(int id, float delay);

  void fire_fan(ChipsetLiveData& live, Vec2 from);
  void throw_boomerang(ChipsetLiveData& live, Vec2 from);
  void open_field(ChipsetLiveData& live);
  void lay_mines(ChipsetLiveData& live, Vec2 from);
  void sound_fx_play(int type);

  int mount_of(int id) const;
  Vec2 tip_of(int id) const;
  const level_data& row_of(int id) const;

  Player1& robot_;
  PlayManager& _pM;
  Arsenal& arsenal_;
  ChipsetRecords& chipset_live_data;
  Node& holder_;
  RobotRings rings_;
  RobotEmitters emitters_;
  /// The ids of the chipsets that act, ascending.
  std::vector<int> acting_;
};

}  // namespace dz
