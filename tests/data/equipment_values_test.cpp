/*
 * Checks how grades, enhancements, mods and lab stats change an item's values, on a small design
 * whose numbers can be added up by hand.
 */
#include "data/equipment_values.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

namespace OPTION = ITEM_OPTION_ID;

class EquipmentValuesTest : public testing::Test {
 protected:
  EquipmentValuesTest() {
    design.chipsets = {{.grade_data = {{.grade_option = OPTION::ATK, .option_amount = 500},
                                       {.grade_option = OPTION::ATK, .option_amount = 20},
                                       {.grade_option = OPTION::COOL_TIME, .option_amount = -70},
                                       {.grade_option = OPTION::ATK, .option_amount = 30}},
                        .level_data = {{}, {.timer = 2, .value1 = 20}, {.timer = 1, .value1 = 50}}}};
    design.drones = {{.grade_data = {{.timer = 2, .value1 = 10},
                                     {.grade_option = OPTION::ATK, .option_amount = 20, .timer = 1, .value1 = 30}}}};
    design.stats.resize(20, {{0, 30}});
    design.gameInform.mod_option = {{.target = OPTION::ATK, .amount = 5}, {.target = OPTION::ATK_SPEED, .amount = 70}};
  }

  DataSO design;
  PlayerData save;
};

TEST_F(EquipmentValuesTest, OptionsAddUpFromGradeOneAndTheMod) {
  // The 500 of grade 0 has to stay out: options count from grade 1, so grade 3 gives 20 + 30 = 50,
  // and the mod then adds 5.
  const std::pair<int, float> by_grade[] = {{kNone, 0}, {0, 0}, {2, 20}, {3, 50}};
  for (const auto& [grade, sum] : by_grade) {
    save.chipset_grade[0] = grade;
    EXPECT_EQ(get_grade_amount(design, save, 0, OPTION::ATK), sum) << grade;
  }
  save.chipset_extra[0] = 0;
  EXPECT_EQ(get_grade_amount(design, save, 0, OPTION::ATK), 55);
}

TEST_F(EquipmentValuesTest, EnhancementGrowsFromTheFirstRowAndOptionsScaleTheResult) {
  save.chipset_grade[0] = save.drone_grade[0] = save.stat_level[STAT_ID::DRONE_ATK] = 1;
  save.chipset_plus[0] = save.drone_plus[0] = 10;
  // Ten enhancements add the first row's whole value to the damage, 20 here and 10 for the drone,
  // but just 2 to the disk. The drone's factor joins 20% from its grade and 30% from the stat.
  EXPECT_FLOAT_EQ(get_dmg_with_option_plus(design, save, 0, 2), (50 + 20) * 1.2f);
  EXPECT_FLOAT_EQ(get_protect_disk_size(design, save, 0, 2), 52);
  EXPECT_FLOAT_EQ(get_dmg_with_option_plus_drone(design, save, 0), (30 + 10) * 1.5f);
}

TEST_F(EquipmentValuesTest, CapsBoundASumOnlyFromAbove) {
  save.chipset_grade[0] = 2;
  save.chipset_extra[0] = 1;
  // The mod's 70% is held at 60%, giving 2 * 0.4 = 0.8. The cooldown's -70% passes uncut: 2 * 0.3
  // = 0.6.
  EXPECT_FLOAT_EQ(get_atk_speed_with_option_plus(design, save, 0, 1), 0.8f);
  EXPECT_FLOAT_EQ(get_cooltime_with_option_plus(design, save, 0, 1), 0.6f);
}

TEST(Round2nd, TakesHalvesToTheEvenNeighbour) {
  EXPECT_EQ(Round2nd(0.125f), 0.12f);
  EXPECT_EQ(Round2nd(0.375f), 0.38f);
  // As a float, 1.005 is stored slightly below its half, so it rounds down.
  EXPECT_EQ(Round2nd(1.005f), 1.f);
}

}  // namespace
}  // namespace dz
