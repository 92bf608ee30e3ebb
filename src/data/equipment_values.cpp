/*
 * Works out what a chipset, drone or pet is worth from its design row and the save, afresh on each
 * call. The fullest path takes the row's number, adds a tenth of an increment per enhancement
 * level, then adds the option sum as a percentage of that result; several values skip one of these
 * steps. Chipsets pick their row by run level through the local `Chipset` helper, drones and pets
 * by grade. Ids, levels and grades index the lists directly, so they must be in range.
 */
#include "data/equipment_values.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace dz {
namespace {

namespace OPTION = ITEM_OPTION_ID;

// Upper bounds, in percent, for the sums that go through `lengthened`. The turret one is 50, not
// the 60 of `MAX_VALUE::TURRET_COOLTIME_BUFF`.
constexpr float kMostCooldownOption = 60;
constexpr float kMostTurretCooldownOption = 50;
constexpr int kDecoyHitPoints = 50;

/// One chipset at one run level.
struct Chipset {
  // Held by reference, so a `Chipset` must not outlive the call that was given the design and the
  // save.
  const DataSO& design;
  const PlayerData& save;
  int id;
  int level;

  const level_data& row() const { return design.chipsets[id].level_data[level]; }
  float option(int which) const { return get_grade_amount(design, save, id, which); }

  template <class Field>
  float enhanced(Field level_data::*field) const {
    // The increment comes from the row of run level 1 whatever the current level is, so an
    // enhancement level is worth the same all through a run. With 20 in row 1, 50 in the current
    // row and plus 3, the result is 20 * 0.1 * 3 + 50 = 56.
    const auto increment = static_cast<float>(design.chipsets[id].level_data[1].*field);
    return with_plus(static_cast<float>(row().*field), increment, save.chipset_plus[id]);
  }
  template <class Field>
  float enhanced(Field level_data::*field, int which) const {
    // Options act on the enhanced value, so the two gains multiply: 56 with an option sum of 25
    // gives 56 + 14 = 70.
    const float value = enhanced(field);
    return value + option(which) * 0.01f * value;
  }
  // Takes the percentage from the bare design row; the enhancement level has no part in it.
  float raised(float level_data::*field, int which) const {
    return row().*field + row().*field * option(which) * 0.01f;
  }
};

// The sign of `percent` decides the direction: 10 seconds become 12 at 20 and 8 at -20. `cap`
// bounds the sum from above only.
float lengthened(float seconds, float percent, float cap) {
  return seconds + seconds * (std::min(percent, cap) * 0.01f);
}
// A cap below 100 keeps the result above zero for a positive time: 10 seconds at 80 percent with a
// cap of 60 become 4, not 2.
float shortened(float seconds, float percent, float cap) {
  return seconds + seconds * (std::min(percent, cap) * -0.01f);
}

// Grade row 0 serves twice, as the values of grade 0 and as the increment for enhancement at every
// grade. With 10 in row 0, 30 in the current row and plus 4, the result is 34.
template <class Field>
float companion_value(const DroneInform& item, int grade, int plus, Field drone_grade_data::*field) {
  return with_plus(static_cast<float>(item.grade_data[grade].*field), static_cast<float>(item.grade_data[0].*field),
                   plus);
}

}  // namespace

float Round2nd(float value) { return std::nearbyint(value * 100) / 100; }

// A negative `chipset_extra` means no mod; otherwise it is a position in `mod_option`. The pointer
// leads into `design` and is good only while that list is unchanged.
const ModOption* chipset_mod(const DataSO& design, const PlayerData& save, int id, int option) {
  if (save.chipset_extra[id] < 0) return nullptr;
  const ModOption& mod = design.gameInform.mod_option[save.chipset_extra[id]];
  return mod.target == option ? &mod : nullptr;
}

// With matching amounts of 10 and 15 among the grades reached and a matching mod of 5, the sum is
// 30. An item at grade `kNone` gets nothing from its grades, as the loop in `grade_options` does
// not run.
float get_grade_amount(const DataSO& design, const PlayerData& save, int id, int option) {
  const ModOption* mod = chipset_mod(design, save, id, option);
  return grade_options(design.chipsets[id], save.chipset_grade[id], option).amount + (mod ? mod->amount : 0);
}

float get_grade_amount_drone(const DataSO& design, const PlayerData& save, int id, int option) {
  return grade_options(design.drones[id], save.drone_grade[id], option).amount;
}

float get_grade_amount_pet(const DataSO& design, const PlayerData& save, int id, int option) {
  return grade_options(design.pets[id], save.pet_grade[id], option).amount;
}

// The only chipset value here that is rounded.
float get_dmg_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level) {
  return Round2nd(Chipset{design, save, id, level}.enhanced(&level_data::value1, OPTION::ATK));
}

float get_spdmg_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level) {
  return Chipset{design, save, id, level}.enhanced(&level_data::value2, OPTION::ATK);
}

float get_mine_dmg_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level) {
  return get_spdmg_with_option_plus(design, save, id, level);
}

// Reads `value1` as ordinary damage does, but is raised by `TURRET_BUFF`, so a chipset's `ATK`
// options do not count here.
float get_turret_dmg_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level) {
  return Chipset{design, save, id, level}.enhanced(&level_data::value1, OPTION::TURRET_BUFF);
}

float get_shield_time_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level) {
  return Chipset{design, save, id, level}.enhanced(&level_data::fvalue1, OPTION::SHIELD_TIME);
}

// The time stands in `bspeed`, and so does its increment in the row of level 1.
float get_icy_time_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level) {
  return Chipset{design, save, id, level}.enhanced(&level_data::bspeed, OPTION::ICE_LIFETIME);
}

float get_turret_time_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level) {
  return Chipset{design, save, id, level}.raised(&level_data::fvalue2, OPTION::TURRET_LIFETIME);
}

float get_blackhole_time_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level) {
  return Chipset{design, save, id, level}.raised(&level_data::fvalue1, OPTION::BLACKHOLE_TIME);
}

// The timer is an interval, so more speed means a smaller result; at the cap of 60, 40 percent of
// it is left.
float get_atk_speed_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level) {
  const Chipset chipset{design, save, id, level};
  return shortened(chipset.row().timer, chipset.option(OPTION::ATK_SPEED), MAX_VALUE::ATK_SPEED);
}

float get_circle_speed_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level) {
  const Chipset chipset{design, save, id, level};
  return shortened(chipset.row().timer, chipset.option(OPTION::CIRCLE_SPEED), MAX_VALUE::ATK_SPEED);
}

// The interval between a turret's attacks is `fvalue1`; `timer` is its cooldown. The cap of 50
// lets it be halved at most.
float get_turret_atk_speed_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level) {
  const Chipset chipset{design, save, id, level};
  return shortened(chipset.row().fvalue1, chipset.option(OPTION::TURRET_ATK_SPEED), MAX_VALUE::TURRET_ATK_SPEED_BUFF);
}

float get_cooltime_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level) {
  const Chipset chipset{design, save, id, level};
  return lengthened(chipset.row().timer, chipset.option(OPTION::COOL_TIME), kMostCooldownOption);
}

float get_turret_cooltime_with_option_plus(const DataSO& design, const PlayerData& save, int id, int level) {
  const Chipset chipset{design, save, id, level};
  return lengthened(chipset.row().timer, chipset.option(OPTION::TURRET_COOLTIME), kMostTurretCooldownOption);
}

float get_passive_value(const DataSO& design, const PlayerData& save, int id, int level) {
  return Chipset{design, save, id, level}.enhanced(&level_data::fvalue1);
}

// Does not use `with_plus`, whose step is a tenth. With 100 in the row of level 1, 120 in the
// current row and plus 5, the result is 5 + 120 = 125.
float get_protect_disk_size(const DataSO& design, const PlayerData& save, int id, int level) {
  const auto& rows = design.chipsets[id].level_data;
  return static_cast<float>(rows[1].value1) * 0.01f * static_cast<float>(save.chipset_plus[id]) +
         static_cast<float>(rows[level].value1);
}

// Refers into `design`. The grade is used as an index as it is, so an item at `kNone` must be
// ruled out before the call.
const drone_grade_data& drone_row(const DataSO& design, const PlayerData& save, int id) {
  return design.drones[id].grade_data[save.drone_grade[id]];
}

const drone_grade_data& pet_row(const DataSO& design, const PlayerData& save, int id) {
  return design.pets[id].grade_data[save.pet_grade[id]];
}

float drone_value(const DataSO& design, const PlayerData& save, int id) {
  return companion_value(design.drones[id], save.drone_grade[id], save.drone_plus[id], &drone_grade_data::value1);
}

float pet_value(const DataSO& design, const PlayerData& save, int id) {
  return companion_value(design.pets[id], save.pet_grade[id], save.pet_plus[id], &drone_grade_data::value1);
}

// The lab percentage and the option sum are added before they are applied: 100 damage with 20 and
// 10 gives 130, not 132.
float get_dmg_with_option_plus_drone(const DataSO& design, const PlayerData& save, int id) {
  const float lab = design.stats[STAT_ID::DRONE_ATK].level_value[save.stat_level[STAT_ID::DRONE_ATK]];
  const float damage = drone_value(design, save, id);
  return Round2nd(damage + damage * ((get_grade_amount_drone(design, save, id, OPTION::ATK) + lab) * 0.01f));
}

float get_atk_speed_with_option_plus_drone(const DataSO& design, const PlayerData& save, int id) {
  return shortened(drone_row(design, save, id).timer, get_grade_amount_drone(design, save, id, OPTION::ATK_SPEED),
                   MAX_VALUE::ATK_SPEED);
}

float get_reduce_target_enemy_def(const DataSO& design, const PlayerData& save, int id) {
  return companion_value(design.drones[id], save.drone_grade[id], save.drone_plus[id], &drone_grade_data::fvalue1);
}

// The same `fvalue1` figure as the defence reduction; what it means depends on the drone.
float get_drone_turret_buff(const DataSO& design, const PlayerData& save, int id) {
  return get_reduce_target_enemy_def(design, save, id);
}

float get_main_value_pet(const DataSO& design, const PlayerData& save, int id) {
  return Round2nd(pet_value(design, save, id));
}

// An option sum of 40 gives 20 + 50 = 70 percent, and a sum of 0 leaves the base of 50.
int decoy_hit_points(float option_sum) { return to_int(option_sum * kDecoyHitPoints * 0.01f) + kDecoyHitPoints; }

}  // namespace dz
