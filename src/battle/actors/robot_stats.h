#pragma once

#include "data/design_data.h"
#include "data/save_record.h"

namespace dz {

/// All that the robot's numbers follow from.
struct RobotBuild {
  const DataSO& design;
  const PlayerData& save;
  const Player1Data& run;

  /// The value of a `STAT_ID` at the player's lab level.
  float lab(int stat) const;
  /// An `ITEM_OPTION_ID` added up over the active chipsets, the artifacts and the event outcomes.
  float get_grade_amount(int option) const;
  /// What the body version adds.
  int get_dazevez_hp() const;
  int get_dazevez_def() const;
  bool has_drone(int id) const;
  bool has_pet(int id) const { return save.current_pet() == id; }
};

/// What a body version grants.
struct BodyVersion {
  int hp = 0;
  int def = 0;
  /// The level whose experience a new run starts with.
  int first_level = 1;
  float ailment_resist = 0;
  /// In percent.
  float move_speed = 0;
};

/// A version that does not exist grants nothing.
const BodyVersion& body_version(int dazevez_version);

/// The robot's run-wide numbers. They are fractions unless said otherwise.
struct RobotStats {
  /// Hit points, and hit points a second.
  float max_hp = 0;
  float repair_per_sec = 0;
  /// Armour points.
  int def = 0;
  /// A multiplier.
  float crt_atk = 1.5f;

  /// In percent.
  float atk_speed_buff = 0;
  float crt_rate = 0;
  float dodge_rate = 0;
  float life_stolen_per_hit = 0;
  float extra_select_chipset = 0;

  float atk_buff = 0;
  float heal_buff = 0;
  float add_datachip_buff = 0;
  float add_ruby_buff = 0;
  float add_medikit_buff = 0;
  /// The share of `max_hp` that is added to every hit.
  float atk_max_hp = 0;
  /// Defence against hits from a distance.
  float d_def = 0;
  float drone_atk = 0;
  float reduce_stun_time_rate = 0;
  float add_slow_time_rate = 0;
  float ailment_resist = 0;
  float turret_buff_value = 0;
  float turret_atk_speed_buff = 0;
  float turret_buff_cooltime = 0;
  float turret_buff_lifetime = 0;
};

RobotStats robot_stats(const RobotBuild& build);

/// The move-speed bonus in percent, without the fields that the robot stands in.
float move_speed_bonus(const RobotBuild& build);
/// Units a second with a bonus, given as a fraction.
float move_speed_for(float bonus, float ab_add_speed);

/// What is left of a hit after the defence against distance and the armour.
int damage_taken(const RobotStats& stats, int damage, bool from_distance, bool defence_down);
/// The hit points that dealing `damage` gives back.
float life_stolen(int damage, float share);
/// The number of marks on the hit-point bar.
float hp_bar_steps(float max_hp);

}  // namespace dz
