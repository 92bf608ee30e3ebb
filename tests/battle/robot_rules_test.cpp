/*
 * Checks the arithmetic behind the robot's stats, a chipset's live values, damage taken, life
 * steal and speed, without a battle. The fixture holds design data, save and run. Its helpers
 * calculate afresh from all three on each call, so a test can change one source and read the
 * result again.
 */
#include <gtest/gtest.h>

#include "battle/actors/chipset_live_data.h"

namespace dz {
namespace {

namespace OPTION = ITEM_OPTION_ID;

/// Design data with round numbers, so that tuning the game breaks none of these.
class RobotRulesTest : public testing::Test {
 protected:
  RobotRulesTest() {
    const level_data first{.timer = 10, .value1 = 100, .value2 = 40, .fvalue1 = 10, .fvalue2 = 8};
    const level_data second{.timer = 8, .value1 = 200, .value2 = 80, .fvalue1 = 20, .fvalue2 = 8};
    // Level data is indexed by run level, so level 1 reads the first set and level 2 the second.
    design.chipsets.resize(46, {.grade_data{5, chipset_grade_data{}}, .level_data = {first, first, second}});
    design.drones.resize(16, {.grade_data{5, drone_grade_data{.value1 = 10}}});
    design.pets.resize(7, {.grade_data{5, drone_grade_data{.value1 = 20, .value2 = 70}}});
    design.stats.resize(20, {{0}});
    design.stats[STAT_ID::HP].level_value = {200};
    design.artifacts.resize(24);
  }

  /// Gives chipset 0 a type, and one grade for each option.
  void make_chipset(int type, std::vector<IdAmount> options = {}) {
    auto& grades = design.chipsets[0].grade_data;
    for (chipset_grade_data& grade : grades) grade.type = type;
    for (size_t index = 0; index < options.size(); ++index) {
      // Option number n goes to grade n + 1 because grade 0 carries none. Five grades leave room
      // for four options.
      grades[index + 1].grade_option = options[index].id;
      grades[index + 1].option_amount = options[index].amount;
    }
    // The grade is set to the number of options, which makes all of them count. Called without
    // options it returns to 0, so those left in the records by an earlier call have no effect.
    save.chipset_grade[0] = static_cast<int>(options.size());
  }
  void place_pet(int id) {
    save.current_pet() = id;
    save.pet_grade[id] = 0;
  }
  RobotStats stats() const { return robot_stats({design, save, run}); }
  ChipsetLiveData live() const {
    ChipsetLiveData record = starting_records(design)[0];
    // Starts from a fresh record each time, so nothing carries over from an earlier reading.
    refresh_live_data(record, 0, {design, save, run}, stats());
    return record;
  }

  DataSO design;
  PlayerData save;
  Player1Data run;
};

TEST_F(RobotRulesTest, StatsAddUpEverySource) {
  save.dazevez_version = 2;
  run.chipset_level[CHIPSET_ID::BIG_BATTERY] = 2;
  save.chipset_plus[CHIPSET_ID::BIG_BATTERY] = 5;
  design.artifacts[7] = {.option0 = OPTION::HP, .option_amount0 = 10};
  run.artifact_list = {7, 7};
  run.event_buff_list = {{OPTION::HP, 35}};
  place_pet(PET_ID::MAX_HP);
  EXPECT_EQ(stats().max_hp, 200 + 200 + 100);  // 25 + 2 x 10 + 35 + 20 percent, and the body's own.

  design.artifacts[ARTIFACT_ID::SET_FIRST] = {.option1 = OPTION::SET_DEF, .option_amount1 = 100};
  run.artifact_list = {ARTIFACT_ID::SET_FIRST};
  EXPECT_EQ(stats().def, 15);
  // The set bonus of 100 counts only when both artifacts are held: 15 becomes 115.
  run.artifact_list.push_back(ARTIFACT_ID::SET_SECOND);
  EXPECT_EQ(stats().def, 115);

  place_pet(PET_ID::DISTANCE_DEF);
  run.event_buff_list = {{OPTION::DISTANCE_DEF, 70}, {OPTION::TURRET_ATK_SPEED, 80}};
  EXPECT_FLOAT_EQ(stats().d_def, 1);
  // An amount of 80 does not give 0.8 but is held at 0.5.
  EXPECT_FLOAT_EQ(stats().turret_atk_speed_buff, 0.5f);
}

TEST_F(RobotRulesTest, OnlyModsOfDefenceAndRubiesReachTheWholeRobot) {
  design.gameInform.mod_option = {{.target = OPTION::ALL_ATK, .amount = 50}, {.target = OPTION::DEF, .amount = 50}};
  // The number stored here picks the entry of mod_option. Entry 0 raises attack and leaves the
  // robot's own buff at 0, while entry 1 adds 50 defence, but only while the chipset is active in
  // the run.
  save.chipset_extra[0] = 0;
  EXPECT_EQ(stats().atk_buff, 0);
  save.chipset_extra[0] = 1;
  EXPECT_EQ(stats().def, 50);
  run.chipset_level[0] = 0;
  EXPECT_EQ(stats().def, 0);
}

TEST_F(RobotRulesTest, AGunTakesEnhancementOptionsAndItsOwnCompanions) {
  make_chipset(CHIPSET_TYPE::DEFAULT_GUN, {{OPTION::ATK, 30}, {OPTION::ATK_SPEED, 45}, {OPTION::DOUBLE_SHOT, 0}});
  run.chipset_level[0] = 2;
  save.chipset_plus[0] = 5;
  run.event_buff_list = {{OPTION::ALL_ATK_SPEED, 30}};
  place_pet(PET_ID::PUNCH_ATK);
  // Level 2 gives 200 and the enhancement raises it to 250. The option adds 30 percent. A pet for
  // punches changes nothing, while the one for guns adds 20 more.
  EXPECT_NEAR(live().atk_dmg, 250 * 1.3, 1);
  place_pet(PET_ID::GUN_ATK);
  EXPECT_NEAR(live().atk_dmg, 250 * 1.5, 1);
  // Speed bonuses of 45 and 30 would leave a quarter of the timer, but it stops at 0.4 of it.
  EXPECT_FLOAT_EQ(live().chipset_target_timer, 8 * 0.4f);
  EXPECT_TRUE(live().doubleshot_flag);
  EXPECT_FALSE(live().piercing_flag);
}

TEST_F(RobotRulesTest, MinesAndPunchesPutTheirEnhancementIntoTheSplash) {
  save.chipset_plus[0] = 5;
  run.event_buff_list = {{OPTION::ALL_ATK_SPEED, 30}};
  make_chipset(CHIPSET_TYPE::HIGHTECH_MINE, {{OPTION::COOL_TIME, -20}});
  // Direct damage stays at 100 while the splash grows from 40 to 60. The timer drops from 10 to 8
  // through the option alone, so the general speed buff is ignored.
  EXPECT_EQ(live().atk_dmg, 100);
  EXPECT_EQ(live().splash_dmg, 60);
  EXPECT_FLOAT_EQ(live().chipset_target_timer, 8);
  make_chipset(CHIPSET_TYPE::ICE_PUNCH);
  EXPECT_EQ(live().splash_dmg, 60);
}

TEST_F(RobotRulesTest, TurretsFollowTheirOwnBuffs) {
  run.event_buff_list = {{OPTION::ALL_ATK, 50}};
  make_chipset(CHIPSET_TYPE::TURRET_RIFLE, {{OPTION::TURRET_COOLTIME, -80}, {OPTION::TURRET_BUFF, 25}});
  // Only the turret's own 25 percent counts, not the general 50. A cooldown cut of 80 percent
  // would leave 2 seconds, but the timer stops at 3.5.
  EXPECT_EQ(live().atk_dmg, 125);
  EXPECT_FLOAT_EQ(live().chipset_target_timer, 3.5f);

  make_chipset(CHIPSET_TYPE::TURRET_DECOY, {{OPTION::TURRET_COOLTIME, 30}, {OPTION::AGGRO_HP_ADD, 50}});
  EXPECT_EQ(live().atk_dmg, 150);
  EXPECT_EQ(live().healing_field_value, 75);
  // A positive cooldown amount does not lengthen the timer beyond its 10 seconds.
  EXPECT_FLOAT_EQ(live().chipset_target_timer, 10);
}

TEST(RobotDamageRules, ArmourNeverStopsAFifthOfAHit) {
  const RobotStats armoured{.def = 100, .d_def = 0.5f};
  // Even with armour far above the hit, part of it gets through: 50 costs 30 and 10 costs 3.
  EXPECT_EQ(damage_taken(armoured, 50, false, false), 30);
  EXPECT_EQ(damage_taken(armoured, 10, false, false), 3);
  EXPECT_EQ(damage_taken(armoured, 50, false, true), 40);
  EXPECT_EQ(damage_taken(armoured, 100, true, false), 30);
  EXPECT_EQ(damage_taken({}, 50, true, false), 50);
}

TEST(RobotDamageRules, LargeSharesOfLifeStealAndOfSpeedAreDamped) {
  EXPECT_FLOAT_EQ(life_stolen(1000, 0.05f), 5);
  // The small share gives a tenth of the product, 1000 x 0.05 / 10 = 5. The same sum would give 12
  // and 20 in the next two cases, but damping leaves 9.9 and 11.65.
  EXPECT_FLOAT_EQ(life_stolen(10, 12), 9.9f);
  EXPECT_FLOAT_EQ(life_stolen(10, 20), 11.65f);
  EXPECT_FLOAT_EQ(move_speed_for(-1, 0.3f), 5.423f);
  // The first argument rises by 6 from the case above, the speed only by 4.8.
  EXPECT_FLOAT_EQ(move_speed_for(5, 0.3f), 10.223f);
}

}  // namespace
}  // namespace dz
