// Each chipset, drone and pet in a real battle, doing what it is for.

#include <functional>
#include <map>

#include "battle/actors/companions.h"
#include "battle/flow/pickups.h"
#include "battle/robot_fixture.h"
#include "data/equipment_values.h"

namespace dz {
namespace {

// The longest wait, in seconds of driver time, for an item to show its effect.
constexpr float kPatience = 60;

// Compares a gauge read without an item and with it, where the test parameter is the item's id.
// Gauges look up the robot when they are called, not when they are built, because start_with
// begins a new run between two readings.
class LoadoutTest : public RobotTest, public testing::WithParamInterface<int> {
 protected:
  /// A number that the item under test makes larger.
  using Gauge = std::function<float()>;

  // A sign of -1 turns a value that the item lowers, such as a cooldown, into one that grows.
  Gauge stat(float RobotStats::*field, float sign = 1) {
    return [this, field, sign] { return robot().*field * sign; };
  }
  Gauge armour() {
    return [this] { return static_cast<float>(robot().def); };
  }
  Gauge damage_of(int chipset) {
    return [this, chipset] { return static_cast<float>(live(chipset).atk_dmg); };
  }
  // Yields 1 as soon as the condition holds and 0 when time runs out, so a reading without the
  // item normally waits the full time.
  Gauge within_patience(std::function<bool()> seen) {
    return [this, seen] { return driver.wait_until(seen, kPatience) ? 1.f : 0.f; };
  }
  Gauge hurts_monsters() {
    return [this] {
      surround();
      return within_patience([this] { return damage_to_monsters() > 0; })();
    };
  }
  Gauge heals() {
    return [this] {
      // Healing could not be seen on a robot at full health.
      run().current_hp = 1;
      return within_patience([this] { return run().current_hp > 1; })();
    };
  }
  Gauge taunts() {
    return [this] {
      const EnemyMonster& monster = add_dummy({5, 0});
      return within_patience([&] { return static_cast<bool>(monster.aggro_target_tr); })();
    };
  }
  Gauge stops_bullets() {
    return [this] {
      // Twenty bullets start 3 away at speed 6 and arrive after about half a second. The gauge is
      // 0 if none hurts and negative otherwise, so stopping bullets raises it.
      for (float angle = 0; angle < 360; angle += 18) shoot_at_robot(angle, 1);
      driver.wait(1);
      return run().current_hp - robot().max_hp;
    };
  }
  Gauge mines_laid() {
    return [this] {
      driver.wait(50);
      return static_cast<float>(battle().arsenal().shots(CHIPSET_ID::HIGHTECH_MINE).active_count());
    };
  }
  Gauge overclocks_on_headshots() {
    return [this] {
      // Headshots are reported to the robot directly, so no monster is needed.
      for (int shot = 0; shot < 50; ++shot) robot().head_shot();
      return robot().overclock_time;
    };
  }

  /// Reads the gauge in a run with these chipsets, and again after `equip`.
  void expect_gain(const Gauge& gauge, std::vector<int> chipsets, const std::function<void()>& equip) {
    start_with(chipsets, 1, kMaxRunLevel);
    const float without = gauge();
    equip();
    // The second start is needed because equipping only changes the save. It rewrites the chipset
    // slots but leaves drones and pets in place.
    start_with(chipsets, 1, kMaxRunLevel);
    EXPECT_GT(gauge(), without);
  }
};

using ChipsetTest = LoadoutTest;
using DroneTest = LoadoutTest;
using PetTest = LoadoutTest;

TEST_P(ChipsetTest, DoesItsWork) {
  using namespace CHIPSET_ID;
  // Chipsets listed here support the robot and are judged by their gauge. Any other id is treated
  // as a weapon and must deal damage.
  const std::map<int, Gauge> supports = {
      {BIG_BATTERY, stat(&RobotStats::max_hp)},
      {ATK_UP, stat(&RobotStats::atk_buff)},
      {DEF_UP, armour()},
      {CRT_ATK_UP, stat(&RobotStats::crt_atk)},
      {LIFE_STOLEN, stat(&RobotStats::life_stolen_per_hit)},
      {CRT_RATE_UP, stat(&RobotStats::crt_rate)},
      {DODGE_UP, stat(&RobotStats::dodge_rate)},
      {TURRET_OVERKIT, stat(&RobotStats::turret_buff_cooltime, -1)},
      {SHILED, within_patience([this] { return robot().invincible_time > 0; })},
      {OVERCLOCK, within_patience([this] { return robot().overclock_time > 0; })},
      {TURRET_MOVING, within_patience([this] { return robot()._pMove.move_speed > 5.8f; })},
      {TURRET_HEALING, heals()},
      {TURRET_AGGRO, taunts()},
      {PROTECT_CIRCLE, stops_bullets()},
  };
  const int id = GetParam();
  if (const auto support = supports.find(id); support != supports.end()) {
    start_with({});
    const float without = support->second();
    start_with({id}, 1, kMaxRunLevel);
    EXPECT_GT(support->second(), without);
    return;
  }

  // Weapons are tried at both ends, lowest grade and level first, then the highest.
  for (const auto& [grade, level] : {std::pair{0, 1}, {kMaxGrade, kMaxRunLevel}}) {
    start_with({id}, grade, level);
    surround();
    ASSERT_TRUE(driver.wait_until([&] { return run().chipset_deal[id] > 0; }, kPatience)) << "grade " << grade;
    driver.wait(2);
    // Damage must be credited to this chipset and to no other, even after two more seconds of
    // fighting.
    for (int other = 0; other < kChipsetIds; ++other) EXPECT_EQ(run().chipset_deal[other] > 0, other == id) << other;
  }
}

TEST_P(DroneTest, DoesItsWork) {
  using namespace DRONE_ID;
  // Each gauge comes with the chipsets it needs in both runs: the bonus of GUN_ATK, for instance,
  // shows only on a rifle. Drones not listed must hurt monsters.
  const std::map<int, std::pair<Gauge, std::vector<int>>> supports = {
      {MEDIKIT, {within_patience([this] { return battle().pickups().medikit_count() > 0; }), {}}},
      {DEF_BREAKER, {[this] { return robot().target_def_reduce; }, {}}},
      {TURRET_TIME, {[this] { return live(CHIPSET_ID::TURRET_GUN).turret_life_time; }, {CHIPSET_ID::TURRET_GUN}}},
      {SLOW_SHIELD, {stat(&RobotStats::ailment_resist), {}}},
      {MINE_LAUNCHER, {mines_laid(), {CHIPSET_ID::HIGHTECH_MINE}}},
      {HEALER, {heals(), {}}},
      {GUN_ATK, {damage_of(CHIPSET_ID::RIFLE_GUN), {CHIPSET_ID::RIFLE_GUN}}},
      {INTERCEPTOR_ATK,
       {[this] { return static_cast<float>(battle().arsenal().companions().interceptors_out()); },
        {CHIPSET_ID::INTERCEPTOR}}},
  };
  const auto support = supports.find(GetParam());
  const auto [gauge, chipsets] =
      support != supports.end() ? support->second : std::pair{hurts_monsters(), std::vector<int>{}};
  expect_gain(gauge, chipsets, [this] { place_drone(GetParam(), kMaxGrade); });
  for (const int dealt : run().chipset_deal) EXPECT_EQ(dealt, 0) << "a drone credits no chipset";
}

TEST_P(PetTest, DoesItsWork) {
  // The position in this table is the pet's id, so the order matters and the length must match the
  // range at the end.
  const std::pair<Gauge, std::vector<int>> by_id[] = {
      {stat(&RobotStats::max_hp), {}},
      {damage_of(CHIPSET_ID::RIFLE_GUN), {CHIPSET_ID::RIFLE_GUN}},
      {armour(), {}},
      {stat(&RobotStats::ailment_resist), {}},
      {mines_laid(), {CHIPSET_ID::HIGHTECH_MINE}},
      {overclocks_on_headshots(), {}},
      {damage_of(CHIPSET_ID::ROCKET_PUNCH), {CHIPSET_ID::ROCKET_PUNCH}},
  };
  const auto& [gauge, chipsets] = by_id[GetParam()];
  expect_gain(gauge, chipsets, [this] { place_pet(GetParam(), kMaxGrade); });
  EXPECT_TRUE(battle().arsenal().companions().pet(GetParam()).node().active());
}

TEST_F(RobotTest, LevelsBoughtInTheLobbyGiveWhatItShows) {
  using namespace CHIPSET_ID;
  const std::vector<int> weapons{RIFLE_GUN, SONIC_BOOM, LAZER_BAZOOKA, BOOMERANG, MD_DISK};
  // The enhancements must be in the save before the run starts.
  for (const int id : weapons) save().chipset_plus[id] = 5;
  place_drone(DRONE_ID::DEF_BREAKER, 0);
  save().drone_plus[DRONE_ID::DEF_BREAKER] = 5;
  start_with(weapons);

  for (const int id : weapons)
    EXPECT_NEAR(live(id).atk_dmg, get_dmg_with_option_plus(design(), save(), id, 1), 1) << id;
  // The lobby shows percent while the robot keeps a fraction, hence the factor of 100.
  EXPECT_NEAR(robot().target_def_reduce * 100, get_reduce_target_enemy_def(design(), save(), DRONE_ID::DEF_BREAKER),
              0.1);
}

// The three names are one fixture, but each makes a suite with its own ids. The upper bound is
// excluded, so a new item needs its range raised.
INSTANTIATE_TEST_SUITE_P(Every, ChipsetTest, testing::Range(0, 46));
INSTANTIATE_TEST_SUITE_P(Every, DroneTest, testing::Range(0, 16));
INSTANTIATE_TEST_SUITE_P(Every, PetTest, testing::Range(0, 7));

}  // namespace
}  // namespace dz
