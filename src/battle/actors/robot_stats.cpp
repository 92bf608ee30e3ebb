/*
 * Works out the robot's numbers from three read-only sources: the design tables, the player's save
 * and the current run. `RobotBuild` does the basic lookups, and the helpers combine lab stats,
 * options, passives, pets and drones on top of it. `robot_stats` runs them and returns a fresh
 * struct, so nothing carries over from an earlier call, and a changed build shows only after
 * another call. Percentages are multiplied by 0.01 where a field holds a fraction. The functions
 * at the end are plain formulas for speed, damage, healing and the hit-point bar.
 */
#include "battle/actors/robot_stats.h"

#include "data/equipment_values.h"
#include "engine/core/math.h"

namespace dz {
namespace {

namespace OPTION = ITEM_OPTION_ID;

/// The Armour Plate's mod that makes the robot faster, and by how many percent.
constexpr int kSpeedMod = 34;
constexpr float kSpeedModBonus = 3;

template <class List>
bool holds(const List& list, int id) {
  return std::ranges::find(list, id) != list.end();
}

// A chipset counts only at level 1 or more in this run and with a saved grade that is not
// negative. Otherwise the result is 0 and the value is not looked up.
float passive(const RobotBuild& build, int id) {
  const int level = build.run.chipset_level[id];
  if (level < 1 || build.save.chipset_grade[id] < 0) return 0;
  return get_passive_value(build.design, build.save, id, level);
}

float pet_bonus(const RobotBuild& build, int id) {
  return build.has_pet(id) ? pet_value(build.design, build.save, id) : 0;
}

// The member pointer picks the column, so one pet can feed several stats: `SLOW_SHIELD` gives
// rubies from `value3` and move speed from `value2`, besides its main value for ailment
// resistance.
float pet_field(const RobotBuild& build, int id, int drone_grade_data::*field) {
  return build.has_pet(id) ? static_cast<float>(pet_row(build.design, build.save, id).*field) : 0;
}

/// `value` once for each time the drone is in the set.
float drone_bonus(const RobotBuild& build, int id, float (*value)(const DataSO&, const PlayerData&, int)) {
  float sum = 0;
  for (const int placed : build.save.current_drones()) sum += placed == id ? value(build.design, build.save, id) : 0;
  return sum;
}

// Both artifacts must be held; one alone gives 0, whatever the option adds up to.
float set_bonus(const RobotBuild& build, int option) {
  const auto& held = build.run.artifact_list;
  return holds(held, ARTIFACT_ID::SET_FIRST) && holds(held, ARTIFACT_ID::SET_SECOND) ? build.get_grade_amount(option)
                                                                                     : 0;
}

/// A lab stat, an option and a passive chipset that add up to one number.
float combined(const RobotBuild& build, int stat, int option, int chipset) {
  // The sum stays in the unit of its sources, and the caller converts it: 10 + 15 + 5 gives 30,
  // which `get_atk_buff` turns into 0.3 while `get_crt_rate` keeps 30.
  return build.lab(stat) + build.get_grade_amount(option) + passive(build, chipset);
}

float get_max_hp_buff(const RobotBuild& build) {
  return (build.get_grade_amount(OPTION::HP) + passive(build, CHIPSET_ID::BIG_BATTERY) +
          pet_bonus(build, PET_ID::MAX_HP)) *
         0.01f;
}

float get_heal_buff(const RobotBuild& build) {
  return (build.lab(STAT_ID::HEAL_MEDIKIT) + build.get_grade_amount(OPTION::HP_HEAL_MEDIKIT)) * 0.01f;
}

float get_dodge_rate(const RobotBuild& build) {
  return combined(build, STAT_ID::DODGE, OPTION::DODGE, CHIPSET_ID::DODGE_UP);
}

float get_atk_buff(const RobotBuild& build) {
  return combined(build, STAT_ID::ATK, OPTION::ALL_ATK, CHIPSET_ID::ATK_UP) * 0.01f;
}

float get_crt_atk_buff(const RobotBuild& build) {
  return combined(build, STAT_ID::CRT_ATK, OPTION::ALL_CRT_ATK, CHIPSET_ID::CRT_ATK_UP) * 0.01f;
}

float get_crt_rate(const RobotBuild& build) {
  return combined(build, STAT_ID::CRT_RATE, OPTION::ALL_CRT_RATE, CHIPSET_ID::CRT_RATE_UP);
}

float get_life_stolen_per_hit(const RobotBuild& build) {
  return combined(build, STAT_ID::HP_STOLEN, OPTION::ALL_HP_STOLEN, CHIPSET_ID::LIFE_STOLEN);
}

float get_add_datachip_buff(const RobotBuild& build) {
  return (build.lab(STAT_ID::ADD_DATACHIP) + build.get_grade_amount(OPTION::DATACHIP_ADD)) * 0.01f;
}

float get_add_ruby_buff(const RobotBuild& build) {
  const float from_pet = pet_field(build, PET_ID::SLOW_SHIELD, &drone_grade_data::value3);
  return (build.get_grade_amount(OPTION::RUBY_ADD) + from_pet + build.lab(STAT_ID::ADD_RUBY_RATE)) * 0.01f;
}

void set_max_hp(RobotStats& stats, const RobotBuild& build) {
  // The buff acts on the lab value alone, and the body version's points come on top unscaled: a
  // base of 200 with a buff of 0.25 and version 2 gives 200 + 50 + 100 = 350.
  const float base = build.lab(STAT_ID::HP);
  // Artifacts that trade hit points away never take the last one.
  stats.max_hp =
      std::max(base + static_cast<float>(to_int(base * get_max_hp_buff(build)) + build.get_dazevez_hp()), 1.f);
}

void set_def(RobotStats& stats, const RobotBuild& build) {
  // Each source is made whole before it is added, so fractions of two sources never join into an
  // extra point.
  stats.def = to_int(build.lab(STAT_ID::DEF)) + build.get_dazevez_def() + to_int(build.get_grade_amount(OPTION::DEF)) +
              to_int(passive(build, CHIPSET_ID::DEF_UP)) + to_int(set_bonus(build, OPTION::SET_DEF)) +
              to_int(pet_bonus(build, PET_ID::DISTANCE_DEF));
  const float distance_def = pet_field(build, PET_ID::DISTANCE_DEF, &drone_grade_data::value2) +
                             build.lab(STAT_ID::D_DEF) + build.get_grade_amount(OPTION::DISTANCE_DEF);
  // The cap is in percent, so it has to come before the factor 0.01.
  stats.d_def = std::min(distance_def, MAX_VALUE::DISTANCE_DEF) * 0.01f;
}

void set_ailment_resist(RobotStats& stats, const RobotBuild& build) {
  // The body version already holds a fraction, such as 0.2 for version 2, while the other sources
  // need the factor. A drone that is placed twice counts twice.
  stats.ailment_resist = body_version(build.save.dazevez_version).ailment_resist +
                         drone_bonus(build, DRONE_ID::SLOW_SHIELD, drone_value) * 0.01f +
                         build.get_grade_amount(OPTION::AILMENT_RESIST) * 0.01f +
                         set_bonus(build, OPTION::SET_AR) * 0.01f + pet_bonus(build, PET_ID::SLOW_SHIELD) * 0.01f;
}

void set_repair_per_sec(RobotStats& stats, const RobotBuild& build) {
  stats.repair_per_sec = build.lab(STAT_ID::HEAL_PER_SEC);
}

void set_turret_buff(RobotStats& stats, const RobotBuild& build) {
  stats.turret_buff_value = build.lab(STAT_ID::TURRET_ATK) * 0.01f;
  stats.turret_atk_speed_buff =
      std::min(build.get_grade_amount(OPTION::TURRET_ATK_SPEED), MAX_VALUE::TURRET_ATK_SPEED_BUFF) * 0.01f;
  // Below grade 1 the field keeps its default of 0, although `passive` by itself would accept
  // grade 0.
  if (build.save.chipset_grade[CHIPSET_ID::TURRET_OVERKIT] >= 1) {
    stats.turret_buff_cooltime = passive(build, CHIPSET_ID::TURRET_OVERKIT) * 0.01f;
  }
  stats.turret_buff_lifetime =
      (build.lab(STAT_ID::TURRET_TIME) + drone_bonus(build, DRONE_ID::TURRET_TIME, get_drone_turret_buff)) * 0.01f;
}

}  // namespace

// The saved level is itself the index into `level_value`, so every level that a save can hold
// needs an entry there.
float RobotBuild::lab(int stat) const { return design.stats[stat].level_value[save.stat_level[stat]]; }

int RobotBuild::get_dazevez_hp() const { return body_version(save.dazevez_version).hp; }
int RobotBuild::get_dazevez_def() const { return body_version(save.dazevez_version).def; }

bool RobotBuild::has_drone(int id) const { return holds(save.current_drones(), id); }

float RobotBuild::get_grade_amount(int option) const {
  // For these two options the amount comes from the free function, which is also given the save.
  // It needs the `dz::`, since the member of the same name hides it in here.
  const bool mods_count = option == OPTION::RUBY_ADD || option == OPTION::DEF;
  float sum = 0;
  for (int id = 0; id < count_of(design.chipsets); ++id) {
    if (run.chipset_level[id] < 1) continue;
    sum += mods_count ? dz::get_grade_amount(design, save, id, option)
                      : grade_options(design.chipsets[id], save.chipset_grade[id], option).amount;
  }
  for (const int id : run.artifact_list) {
    const ArtifactInform& artifact = design.artifacts[id];
    // Two separate tests, so an artifact with the same option in both slots counts with both
    // amounts.
    if (artifact.option0 == option) sum += artifact.option_amount0;
    if (artifact.option1 == option) sum += artifact.option_amount1;
  }
  for (const IdAmount& buff : run.event_buff_list) {
    if (buff.id == option) sum += static_cast<float>(buff.amount);
  }
  return sum;
}

const BodyVersion& body_version(int dazevez_version) {
  // Static, so that the returned reference stays valid after the call. The version is the row, and
  // the columns follow the field order of `BodyVersion`: version 5 gives 777 hit points, 77
  // armour, first level 9, resistance 0.5 and 10 percent speed.
  static constexpr BodyVersion kVersions[kLastBodyVersion + 1] = {
      {0, 0, 1, 0, 0},
      {50, 7, 2, 0.1f, 0},
      {100, 15, 3, 0.2f, 0},
      {250, 35, 5, 0.3f, 0},
      {500, 55, 7, 0.4f, 5},
      {777, 77, 9, 0.5f, 10},
      {999, 99, 13, 0.6f, 15},
      {1800, 130, 16, 0.63f, 18},
      {3200, 180, 19, 0.66f, 20},
      {5000, 270, 23, 0.69f, 23},
      {6300, 300, 27, 0.71f, 25},
      {7700, 330, 30, 0.73f, 27},
      {9700, 360, 40, 0.74f, 29},
  };
  return kVersions[dazevez_version >= 0 && dazevez_version <= kLastBodyVersion ? dazevez_version : 0];
}

RobotStats robot_stats(const RobotBuild& build) {
  RobotStats stats;
  // The setters read only the build and write separate fields, so their order does not matter.
  set_max_hp(stats, build);
  set_def(stats, build);
  set_ailment_resist(stats, build);
  set_repair_per_sec(stats, build);
  stats.heal_buff = get_heal_buff(build);
  stats.dodge_rate = get_dodge_rate(build);
  stats.reduce_stun_time_rate = build.lab(STAT_ID::REDUCE_STUN_TIME) * 0.01f;

  stats.atk_buff = get_atk_buff(build);
  stats.atk_speed_buff = build.get_grade_amount(OPTION::ALL_ATK_SPEED);
  stats.crt_atk = get_crt_atk_buff(build);
  stats.crt_rate = get_crt_rate(build);
  stats.life_stolen_per_hit = get_life_stolen_per_hit(build);
  stats.atk_max_hp = build.get_grade_amount(OPTION::ATK_MAXHP) * 0.01f;
  stats.add_slow_time_rate = build.lab(STAT_ID::ADD_SLOW_TIME) * 0.01f;

  stats.add_datachip_buff = get_add_datachip_buff(build);
  stats.add_ruby_buff = get_add_ruby_buff(build);
  stats.add_medikit_buff = build.get_grade_amount(OPTION::ADD_MEDIKIT) * 0.01f;
  stats.extra_select_chipset = build.lab(STAT_ID::EXTRA_CHIPSET_SELECT);
  stats.drone_atk = build.lab(STAT_ID::DRONE_ATK) * 0.01f;
  set_turret_buff(stats, build);
  return stats;
}

float move_speed_bonus(const RobotBuild& build) {
  constexpr int kPlate = CHIPSET_ID::DEF_UP;
  // The mod needs all three: it is the one saved for the plate, the plate has a level in this run,
  // and the plate is among the current chipsets.
  const bool speed_mod = build.save.chipset_extra[kPlate] == kSpeedMod && build.run.chipset_level[kPlate] >= 1 &&
                         holds(build.save.current_chipsets(), kPlate);
  return build.lab(STAT_ID::MOVE_SPEED) + build.get_grade_amount(OPTION::MOVE_SPEED) +
         body_version(build.save.dazevez_version).move_speed +
         pet_field(build, PET_ID::MAX_HP, &drone_grade_data::value2) +
         pet_field(build, PET_ID::SLOW_SHIELD, &drone_grade_data::value2) + (speed_mod ? kSpeedModBonus : 0);
}

float move_speed_for(float bonus, float ab_add_speed) {
  // Only the bonus is clamped: 0.5 gives 1.2 + 5.123 = 6.323, and from 2 upwards it stays at
  // 9.923. `ab_add_speed` comes on top without a limit.
  return ab_add_speed + std::clamp(bonus, 0.f, 2.f) * 2.4f + 5.123f;
}

int damage_taken(const RobotStats& stats, int damage, bool from_distance, bool defence_down) {
  if (from_distance) damage -= to_int(stats.d_def * static_cast<float>(damage));
  // The defence against distance is already taken off here, so it works without armour too.
  // Negative armour does not make a hit stronger.
  if (stats.def <= 0) return damage;
  const auto armour = static_cast<float>(defence_down ? stats.def / 2 : stats.def);
  const auto hit = static_cast<float>(damage);
  // A fifth of the hit ignores armour. The rest loses 0.2 for each armour point but keeps at least
  // 1: a hit of 100 against 50 armour leaves 20 + 70 = 90, and a hit of 10 against 100 armour
  // leaves 2 + 1 = 3.
  return to_int(0.2f * hit + std::clamp(0.8f * hit - 0.2f * armour, 1.f, 1e9f));
}

float life_stolen(int damage, float share) {
  // Large shares are damped twice, and the second step works on the result of the first: 20
  // becomes 15.5 and then 11.65, so 10 damage gives back 11.65.
  if (share > 5) share = (share - 5) * 0.7f + 5;
  if (share > 10) share = (share - 10) * 0.3f + 10;
  return share > 0 ? share * static_cast<float>(std::max(damage, 0)) * 0.1f : 0;
}

// Up to 200 hit points there are 8 marks, then one more for every 13: 330 gives 18. The limit of
// 60 is reached at 876.
float hp_bar_steps(float max_hp) { return std::min(8 + std::clamp(max_hp - 200, 0.f, 9000.f) / 13, 60.f); }

}  // namespace dz
