#pragma once

#include <vector>

#include "platform/fields.h"

namespace dz {

struct chipset_grade_data {
  int grade = 0;
  int tech = 0;          ///< Not 0 in the first row of an hchipset.
  int type = 0;          ///< `CHIPSET_TYPE`
  int grade_option = 0;  ///< The `ITEM_OPTION_ID` that this grade adds.
  int option_amount = 0;

  DZ_FIELDS(grade, tech, type, grade_option, option_amount)
};

/// A chipset at one run level. The meaning of the values depends on the chipset's type.
struct level_data {
  int level = 0;
  float timer = 0;  ///< Cooldown, in seconds.
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  float fvalue1 = 0;
  float fvalue2 = 0;
  float bspeed = 0;  ///< Of its projectile.
  float range = 0;

  DZ_FIELDS(level, timer, value1, value2, value3, fvalue1, fvalue2, bspeed, range)
};

struct ChipsetInform {
  int id = 0;
  int weapon = 0;  ///< The mount that shows and fires it.
  std::vector<chipset_grade_data> grade_data;
  std::vector<dz::level_data> level_data;

  bool is_hchipset() const { return !grade_data.empty() && grade_data[0].tech != 0; }

  DZ_FIELDS(id, weapon, grade_data, level_data)
};

struct drone_grade_data {
  int grade = 0;
  int type = 0;
  int grade_option = 0;
  float option_amount = 0;
  float timer = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  float fvalue1 = 0;
  float bspeed = 0;
  float range = 0;

  DZ_FIELDS(grade, type, grade_option, option_amount, timer, value1, value2, value3, fvalue1, bspeed, range)
};

/// A drone or a pet.
struct DroneInform {
  int id = 0;
  std::vector<drone_grade_data> grade_data;

  DZ_FIELDS(id, grade_data)
};

/// A lab stat.
struct StatData {
  std::vector<float> level_value;

  DZ_FIELDS(level_value)
};

/// Each option is an `ITEM_OPTION_ID`.
struct ArtifactInform {
  int id = 0;
  int grade = 0;
  int category = 0;
  int option0 = 0;
  float option_amount0 = 0;
  int option1 = 0;
  float option_amount1 = 0;

  DZ_FIELDS(id, grade, category, option0, option_amount0, option1, option_amount1)
};

}  // namespace dz
