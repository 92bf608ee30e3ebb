#pragma once

#include "data/design_data.h"
#include "data/save_record.h"

// What a chipset, drone or pet is worth at the player's grade, enhancement level ("plus") and mod. `level` is a run
// level and `option` an `ITEM_OPTION_ID`. All but the option sums expect an item that is owned.

namespace dz {

/// To two decimals; an exact half goes to the even neighbour.
float Round2nd(float value);

/// Every enhancement level adds a tenth of `increment`.
constexpr float with_plus(float base, float increment, int plus) {
  return increment * 0.1f * static_cast<float>(plus) + base;
}

/// How often an option occurs in an item's grades, and its amounts added up. Grade 0 never has one.
struct OptionSum {
  int count = 0;
  float amount = 0;
};
template <class Item>
OptionSum grade_options(const Item& item, int grade, int option) {
  OptionSum sum;
  for (int row = 1; row <= grade; ++row) {
    if (item.grade_data[row].grade_option != option) continue;
    ++sum.count;
    sum.amount += static_cast<float>(item.grade_data[row].option_amount);
  }
  return sum;
}

/// The chipset's mod if it adds to that option, else null.
const ModOption* chipset_mod(const DataSO& design, const PlayerData& save, int id, int option);

/// Option sums; a chipset's includes its mod.
float get_grade_amount(const DataSO& design, const PlayerData& save, int id, int option);
float get_grade_amount_drone(const DataSO& design, const PlayerData& save, int id, int option);
float get_grade_amount_pet(const DataSO& design, const PlayerData& save, int id, int option);

// Chipsets

float get_dmg_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level);
float get_spdmg_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level);
float get_mine_dmg_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level);
float get_turret_dmg_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level);
float get_shield_time_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level);
float get_icy_time_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level);
float get_turret_time_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level);
float get_blackhole_time_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level);
float get_atk_speed_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level);
float get_circle_speed_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level);
float get_turret_atk_speed_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level);
float get_cooltime_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level);
float get_turret_cooltime_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level);
/// A passive chipset's bonus before its options.
float get_passive_value(const DataSO& design, const PlayerData& save, int id, int level);
/// In percent; it grows by a hundredth for each enhancement level, not a tenth.
float get_protect_disk_size(const DataSO& design, const PlayerData& save, int id, int level);
/// A decoy's hit points in percent of the robot's, for the sum of its options that add to them: each point of the
/// sum adds half a percent.
int decoy_hit_points(float option_sum);

// Drones and pets

/// The design row of its current grade.
const drone_grade_data& drone_row(const DataSO& design, const PlayerData& save, int id);
const drone_grade_data& pet_row(const DataSO& design, const PlayerData& save, int id);
/// `value1` with the enhancement level, without options or rounding.
float drone_value(const DataSO& design, const PlayerData& save, int id);
float pet_value(const DataSO& design, const PlayerData& save, int id);

float get_dmg_with_option_plus_drone(const DataSO& design, const PlayerData& save, int id);
float get_atk_speed_with_option_plus_drone(const DataSO& design, const PlayerData& save, int id);
float get_reduce_target_enemy_def(const DataSO& design, const PlayerData& save, int id);
float get_drone_turret_buff(const DataSO& design, const PlayerData& save, int id);
float get_main_value_pet(const DataSO& design, const PlayerData& save, int id);

}  // namespace dz
