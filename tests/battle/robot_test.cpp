/*
 * Plays short battles with the robot and checks its walking, extra lives, pickups and weapons. A
 * test places its drones and pets before start_with begins the battle, then moves time on with
 * driver.wait. Results are read back from the robot, the run's record and the damage the monsters
 * took.
 */
#include "battle/actors/companions.h"
#include "battle/actors/robot_damage.h"
#include "battle/actors/robot_weapons.h"
#include "battle/layers.h"
#include "battle/robot_fixture.h"
#include "engine/physics/body.h"

namespace dz {
namespace {

using namespace CHIPSET_ID;

TEST_F(RobotTest, WalksAtOneSpeedAndIsHinderedBySlowsStunsAndWalls) {
  start_with({});
  const auto walked = [&] {
    const Vec2 before = robot().position();
    driver.wait(0.5f);
    return distance(before, robot().position());
  };
  driver.stick({-0.4f, 0});
  driver.wait(0.2f);
  EXPECT_NEAR(walked(), 2.7, 0.12);
  EXPECT_TRUE(robot().faces_left());

  robot()._pMove.set_slow(0.6f);
  // This longer slow arrives while the first one runs and must not lengthen it. At half speed the
  // five seconds below would cover about 13.5 units, at plain speed about 27.
  robot()._pMove.set_slow(9);
  EXPECT_NEAR(walked(), 1.35, 0.12);
  robot()._pMove.set_stun(0.6f);
  EXPECT_EQ(walked(), 0);

  driver.wait(5);
  EXPECT_NEAR(robot().position().x, -21.5, 0.2);
}

TEST_F(RobotTest, ExtraLivesAreSpentInOrderAndDeathIsFinal) {
  place_drone(DRONE_ID::HEALER, kMaxGrade);
  place_pet(PET_ID::GUN_ATK, kMaxGrade);
  start_with({});
  run().artifact_list = {15};
  // Returns what is left after one fatal hit. Where a life was spent, the robot stands again with
  // half its health, and the second hit ends the invincibility so that the next call's hit can
  // land.
  const auto lives_after_a_fatal_hit = [&] {
    EXPECT_TRUE(robot().dmg_event(kUnavoidableDamage, 0, false, 0));
    if (robot()._pMove.alive) {
      EXPECT_FALSE(robot().dmg_event(kUnavoidableDamage, 0, false, 0)) << "this only breaks the invincibility";
      EXPECT_EQ(run().current_hp, robot().max_hp / 2);
    }
    return std::tuple{run().artifact_list.size(), run().drone_bonus, run().pet_bonus};
  };
  EXPECT_EQ(lives_after_a_fatal_hit(), std::tuple(0, true, true));
  driver.wait(1.5f);  // No other life is spent while the artifact's effect shows.
  EXPECT_EQ(lives_after_a_fatal_hit(), std::tuple(0, false, true));
  EXPECT_EQ(lives_after_a_fatal_hit(), std::tuple(0, false, false));
  EXPECT_FALSE(battle().arsenal().companions().pet(PET_ID::GUN_ATK).alive);

  // The fourth fatal hit finds no life left. After it, damage is refused and stolen health must
  // not lift the robot above zero.
  lives_after_a_fatal_hit();
  EXPECT_FALSE(robot().dmg_event(1, 0, false, 0));
  robot().life_stolen_event(1000000, 1);
  EXPECT_LE(run().current_hp, 0);
  driver.wait(1.6f);
  EXPECT_FALSE(battle()._player1);
  EXPECT_TRUE(driver.shows("gameover_revive_panel"));
}

TEST_F(RobotTest, APunchDoesNotCircleADeadBossForEver) {
  start_with({CHIPSET_ID::ROCKET_PUNCH});
  EnemyMonster& boss = battle().spawner().create_wave_monster(kFirstBossId, Vec2{-8, 0});
  battle().spawner().create_wave_monster(kFirstBossId, Vec2{20, 20}).movement.move_speed = 0;
  EnemyMonster& dummy = add_dummy({16, 0});
  robot().chipset_timer[CHIPSET_ID::ROCKET_PUNCH] = -1000;
  robot().weapons().fireBullet(CHIPSET_ID::ROCKET_PUNCH);
  driver.wait(0.1f);
  // The boss goes 0.1 s after the shot, with the punch under way. The dummy stands on the other
  // side, so its lost health shows that the punch flew on.
  boss.clear_monster();
  driver.wait(4);
  EXPECT_LT(dummy.current_hp, dummy.max_hp);
}

TEST_F(RobotTest, ASlowShieldAbsorbsOneHitAndAilmentsAreNotExtended) {
  place_drone(DRONE_ID::SLOW_SHIELD, kMaxGrade);
  start_with({});
  robot().ailment_resist = 0.5f;
  EXPECT_FALSE(robot().dmg_event(10, 2, true, 0));
  driver.wait(1.1f);
  EXPECT_TRUE(robot().dmg_event(10, 2, true, HitKind::kDefenceDown));
  EXPECT_EQ(robot()._pMove.slow_timer, 1);
  driver.wait(1);
  robot().dmg_event(10, 0, true, HitKind::kDefenceDown);
  // The earlier hit's defence loss ran for 1.5 s, so one second later 0.5 is left. Had this hit
  // renewed it, 1.5 would show again.
  EXPECT_NEAR(robot().damage().def_minus_timer, 0.5, 0.05);
  // 1.1 + 1 + 28 seconds put the next hit 30.1 s after the first, when the shield is back.
  driver.wait(28);
  EXPECT_FALSE(robot().dmg_event(10, 2, true, 0));
}

TEST_F(RobotTest, PickupsAreCountedUpToTheirLimits) {
  start_with({});
  const auto pick_up = [&](std::string_view tag, std::string name = {}) {
    Node& pickup = battle().playWorldObj().add_child(std::move(name));
    pickup.tag = tag;
    pickup.add<Body>(BodyDef{.layer = Layer::kPickup, .radius = 0.3f});
    driver.wait(0.1f);
    EXPECT_FALSE(pickup.active()) << tag;
  };
  run().got_ruby = 999;
  run().got_onyx = 99;
  // A ruby count below 1000 takes the next pickup in full, so 999 can end at 1004, while the
  // second onyx adds nothing to 100.
  for (const auto tag : {Tag::kBigRuby, Tag::kRuby, Tag::kOnyx, Tag::kOnyx}) pick_up(tag);
  EXPECT_EQ(std::pair(run().got_ruby, run().got_onyx), std::pair(1004, 100));

  // The first 20 unlocks the chipset at grade 0, the second counts as a copy. A name that is no
  // number adds nothing, though its pickup still vanishes.
  for (const char* name : {"20", "20", "no number"}) pick_up(Tag::kChipset, name);
  EXPECT_EQ(std::pair(save().chipset_grade[20], save().chipset_cnt[20]), std::pair(0, 1));
  EXPECT_EQ(run().drop_chipsets, (std::vector{20, 20}));

  run().current_hp = 1;
  robot().heal_buff = 0;
  pick_up(Tag::kBigMedikit);
  EXPECT_EQ(run().current_hp, 1 + 2 * robot().build().lab(STAT_ID::HEAL_MEDIKIT));
}

TEST_F(RobotTest, APiercingShotStopsAfter29MonstersAndAPlainOneAfterOne) {
  for (const auto& [piercing, hit] : {std::pair{false, 1}, {true, 29}}) {
    start_with({});
    robot().node().set_position({0, 15});
    // The row is longer than the 29 monsters a piercing shot may hit. With a damage of 1, the
    // total equals the number of hits.
    for (int index = 0; index < 35; ++index) add_dummy({static_cast<float>(index) - 17, 0});
    ChipsetLiveData& record = live(RIFLE_GUN);
    record.atk_dmg = 1;
    record.piercing_flag = piercing;
    battle().arsenal().shoot({.kind = RIFLE_GUN, .from = {-19, 0}}, record, nullptr);
    driver.wait(2.5f);
    EXPECT_EQ(damage_to_monsters(), hit);
  }
}

TEST_F(RobotTest, ARocketsBurstHitsAllAroundItOnce) {
  start_with({ROCKET_PUNCH});
  live(ROCKET_PUNCH).crt_rate = 0;
  for (const float y : {0.f, -0.95f, 0.95f}) add_dummy({y == 0 ? 4 : 4.3f, y});
  robot().weapons().fireBullet(ROCKET_PUNCH);
  driver.wait(1);
  // The dummy struck directly takes the burst as well, hence one direct hit and three splashes.
  // Without critical hits the sum is exact.
  EXPECT_EQ(damage_to_monsters(), live(ROCKET_PUNCH).atk_dmg + 3 * live(ROCKET_PUNCH).splash_dmg);
}

TEST_F(RobotTest, AFieldThatDisappearsLetsGoOfTheRobot) {
  start_with({TURRET_MOVING, TURRET_HEALING});
  const float plain_speed = robot()._pMove.move_speed;
  driver.wait(1);
  robot().weapons().makeTurret(TURRET_MOVING);
  robot().weapons().makeTurret(TURRET_HEALING);
  driver.wait(0.1f);
  EXPECT_GT(robot()._pMove.move_speed, plain_speed);

  driver.wait(live(TURRET_MOVING).turret_life_time + 1);
  run().current_hp = 1;
  driver.wait(2);
  EXPECT_EQ(robot()._pMove.move_speed, plain_speed);
  EXPECT_EQ(run().current_hp, 1);
}

TEST_F(RobotTest, WeaponsOutliveTheRobotAndItsRevive) {
  std::vector<int> everything;
  for (const ChipsetInform& chipset : design().chipsets) everything.push_back(chipset.id);
  place_drone(DRONE_ID::BEAM, kMaxGrade);
  start_with(everything, kMaxGrade, kMaxRunLevel);
  surround(9000000);
  add_dummy({6, 0}, 9000000).stone_flag = true;  // No headshot takes this one.
  driver.wait(12);
  while (robot()._pMove.alive) robot().dmg_event(kUnavoidableDamage, 0, false, 0);
  driver.wait(4);
  // Reviving gives full health, unlike the half that an extra life gives, and the rifle has to go
  // on dealing damage afterwards.
  battle().revive_event();
  const int before = run().chipset_deal[RIFLE_GUN];
  driver.wait(2);
  EXPECT_GT(run().chipset_deal[RIFLE_GUN], before);
  EXPECT_EQ(run().current_hp, robot().max_hp);
}

}  // namespace
}  // namespace dz
