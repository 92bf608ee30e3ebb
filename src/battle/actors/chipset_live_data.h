#pragma once

#include <array>

#include "battle/actors/chipset_types.h"
#include "battle/actors/robot_stats.h"

namespace dz {

/// The values with which a chipset or a drone fights. Whatever it has made keeps pointing at the record, so a change
/// reaches shots in flight. Times are seconds and rates are percent.
struct ChipsetLiveData {
  /// Who is credited with its damage; `kNone` for a drone.
  int chipset_id = kNone;
  int chipset_type = 0;
  /// The cooldown. A record without one never acts.
  float chipset_target_timer = 0;
  float atk_range = 0;
  int atk_dmg = 0;
  /// What a beam gains for every five ticks on one target.
  int atk_dmg2 = 0;
  int splash_dmg = 0;
  /// The scale of its field, flame or strike.
  float splash_range = 0;
  /// The strength of a turret's field, or a decoy's hit points in percent of the robot's.
  int healing_field_value = 0;
  /// The targets of a discharge, or the hits of a drill.
  int tesla_cnt = 0;
  int multishot_cnt = 0;
  float crt_rate = 0;
  float crt_atk = 0;
  /// Fractions: of the damage that heals the robot, and by which impact areas grow.
  float life_stolen = 0;
  float splash_range_buff = 0;
  float headshot_rate = 0;
  /// Between a turret's shots; for a turret with a field, the field's scale.
  float turret_atk_timer = 0;
  float turret_life_time = 0;
  /// Of a slow, a gas cloud or a black hole.
  float ice_hole_life_time = 0;
  /// Of a shield or an overclock.
  float invincible_time = 0;
  float piercing_rate = 0;
  float ice_rate = 0;
  bool piercing_flag = false;
  bool doubleshot_flag = false;
  /// The beam keeps its target until that is gone.
  bool laser_one_man = false;
  /// The robot's invincibility hurts what it touches.
  bool shield_atk = false;

  /// Its ring: how many bodies, the `ro_speed` of their holder, and their scale.
  int circle_bullet_cnt = 0;
  float circle_bullet_speed = 1.5f;
  float circle_bullet_scale = 1;
};

/// By chipset id.
using ChipsetRecords = std::array<ChipsetLiveData, kChipsetIds>;

/// The records of a robot that has no chipset yet. Interceptors fly before theirs is picked, so it has a cooldown.
ChipsetRecords starting_records(const DataSO& design);

/// Whether it is owned, picked in this run, and not a passive.
bool chipset_acts(const RobotBuild& build, int id);

/// Recomputes the record of a chipset that acts.
void refresh_live_data(ChipsetLiveData& live, int id, const RobotBuild& build, const RobotStats& stats);

/// The Mega Mine has the mod that makes its blast slow.
inline bool has_icy_mega_mine(const PlayerData& save) {
  constexpr int kIceMod = 28;
  return save.chipset_extra[CHIPSET_ID::BOMBARD_MINE] == kIceMod;
}

/// The record of a drone; it has no cooldown if the drone is passive.
ChipsetLiveData drone_live_data(const DataSO& design, const PlayerData& save, int id);

}  // namespace dz
