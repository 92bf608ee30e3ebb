#pragma once

#include "data/stage_records.h"

namespace dz {

/// What makes the monsters of a run tougher or softer than their records.
struct Toughness {
  /// Survival's multiplier: one for every ten waves.
  int sur_add_per = 0;
  int enemy_all_hp_per = 0;
  int ab_starting_hard = 0;
  int current_chapter = 0;
};

struct Vitals {
  int max_hp = 0;
  float move_speed = 0;
};

Vitals starting_vitals(const MonsterInform& inform, float speed_jitter, const Toughness& toughness);

/// Seconds for which every hit holds a monster up.
float hit_stun(const MonsterInform& inform, bool fast_recovery);
bool has_super_armor(int monster_type);
bool starts_dormant(int monster_type);

/// `def_reduce` is the share of the defence that does not count, if the monster is the robot's target.
int damage_after_defence(int damage, float def, bool targeted, float def_reduce);
/// What the damage meter gains from a hit.
int meter_credit(int damage, int hp_before);

/// A monster's damage, raised by `share` of it for each point of survival's multiplier.
int survival_damage(int damage, int sur_add_per, float share = 1);

/// Degrees off the aim for bullet `index` of a skill's volley: 0, then further and further out on alternate sides.
float fan_offset(int index, int bullet_count, float fan_angle);

}  // namespace dz
