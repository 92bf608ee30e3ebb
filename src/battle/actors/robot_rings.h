#pragma once

#include "battle/actors/chipset_live_data.h"
#include "engine/scene/node.h"

namespace dz {

class Player1;
class RotationCircle;

/// All that circles the robot: disks, shields, knives and orbiting drones.
class RobotRings {
 public:
  /// The rings hang from `holder`, which sits on the robot.
  RobotRings(Node& holder, Player1& robot);

  /// Lays the disks and shields out again from the chipsets' records and the body version.
  void refreshCircleBullet(ChipsetRecords& records);
  /// Adds a knife, unless the ring is full.
  void add_player_circle_attack(ChipsetLiveData& live);
  /// Puts an orbiting drone at place `index` of `count`. The record must outlive the robot.
  void setCircleDrone(int drone_id, ChipsetLiveData& live, int index, int count);

 private:
  void refresh_disks(RotationCircle& ring, ChipsetLiveData& live, float turn);
  void refresh_stat_shields();

  Player1& robot_;
  RotationCircle& bullet_circle_p;
  RotationCircle& bullet_circle2_p;
  RotationCircle& bullet_protect_circle_p;
  RotationCircle& stat_protect_circle_p;
  RotationCircle& circle_attack_ptr;
  RotationCircle& drone_circle_p;
};

}  // namespace dz
