/*
 * Plays single hits, ailments and deaths through a real battle and checks the health lost, the
 * credit on a chipset's damage meter and the end of the fight. A test writes the monster's design
 * record, spawns it, calls an event on it and steps time with the driver. Robot, spawner and meter
 * are shared within a test, so leftovers count unless they are reset.
 */
#include "battle/enemies/enemy_fixture.h"

namespace dz {
namespace {

constexpr int kMite = 0;
constexpr int kCredited = 7;

class MonsterDamage : public EnemyTest {
 protected:
  EnemyMonster& spawn_with(int id, int hp, float def = 0) {
    // The record must be written before the spawn, because the new monster takes its health and
    // defence from it.
    record(id).hp = hp;
    record(id).def = def;
    return spawn(id, {15, 0});
  }
  int& meter() { return robot().p1_data.chipset_deal[kCredited]; }
};

TEST_F(MonsterDamage, DefenceLimitsAndHeadshotsDecideTheLossAndTheCredit) {
  // Defence is subtracted first: 25 - 5 costs 20, while 1 - 5 still costs 1. Overkill takes health
  // below zero but credits only the 30 that were left.
  const struct {
    const char* what;
    int id, hp, def;
    Hit hit;
    int hp_left, credit;
  } cases[] = {
      {"defence", kMite, 100, 5, {.m_damage = 25}, 80, 20},
      {"at least 1", kMite, 100, 5, {.m_damage = 1}, 99, 1},
      {"overkill", kMite, 30, 0, {.m_damage = 50}, -20, 30},
      {"the meter's limit", kMite, 50'000, 0, {.m_damage = 20'000}, 30'000, 10'000},
      {"the damage limit", kMite, 20'000'000, 0, {.m_damage = INT_MAX}, 10'000'001, 10'000},
      {"a headshot", kMite, 100, 0, {.m_damage = 10, .m_head_shot = true}, 0, 100},
      {"a headshot on a boss", kFirstBossId, 100, 0, {.m_damage = 10, .m_head_shot = true}, 90, 10},
  };
  for (auto [what, id, hp, def, hit, hp_left, credit] : cases) {
    SCOPED_TRACE(what);
    meter() = 0;
    // The loop copies each case, so the hit can be changed here although the table is const.
    hit.attack_chipset_id = kCredited;
    EnemyMonster& monster = spawn_with(id, hp, def);
    monster.dmg_event(hit);
    EXPECT_EQ(monster.current_hp, hp_left);
    EXPECT_EQ(meter(), credit);
    EXPECT_EQ(spawner().spawned_enemy.contains(monster), hp_left > 0);
  }

  EnemyMonster& target = spawn_with(kMite, 100, 20);
  // The reduction counts only once nearest_flag is set: 30 - 20 gives 10, then 30 - 20 x 0.5 gives
  // 20.
  robot().target_def_reduce = 0.5f;
  EXPECT_EQ(target.dmg_event({.m_damage = 30}), 10);
  target.nearest_flag = true;
  EXPECT_EQ(target.dmg_event({.m_damage = 30}), 20);
  battle().set_pause(true);
  EXPECT_EQ(target.dmg_event({.m_damage = 30}), 0);
}

TEST_F(MonsterDamage, ASlowHalvesAStunHoldsAndABurnTicksEachSecond) {
  EnemyMonster& monster = spawn_with(kMite, 1000);
  const auto way_in = [&](float seconds) {
    const Vec2 from = monster.position();
    driver.wait(seconds);
    return distance(from, monster.position());
  };
  driver.wait(0.1f);
  const float free = way_in(0.5f);
  monster.dmg_event({.m_slow_time = 1});
  // 0.2 + 0.5 seconds stay inside the one-second slow, so the whole stretch is walked slowed.
  driver.wait(0.2f);
  EXPECT_NEAR(way_in(0.5f), free / 2, 0.1f);

  monster.dmg_event({.m_stun_time = 1});
  EXPECT_FLOAT_EQ(monster.status.stun_timer, 0.397f);
  EXPECT_EQ(way_in(0.35f), 0);
  EnemyMonster& boss = spawn(kFirstBossId, {-20, 0});
  boss.dmg_event({.m_slow_time = 1, .m_stun_time = 1});
  EXPECT_FLOAT_EQ(boss.status.stun_timer, 1.012f);
  EXPECT_EQ(boss.status.slow_timer, 0);

  // A burn of 2.5 seconds ticks at once and again after one and two seconds, hence 3 x 10.
  monster.set_fire_dmg(10, 2.5f, kCredited);
  driver.frame();
  EXPECT_EQ(meter(), 10);
  driver.wait(4);
  EXPECT_EQ(meter(), 30);
}

TEST_F(MonsterDamage, AnIllusionFeelsNothingAndEndsAfterThirtySeconds) {
  constexpr int kGildedLie = 998;
  EnemyMonster& liar = spawn(1028, {15, 0});
  liar.skills.my_skills.clear();
  liar.current_hp = 1234;
  spawner().SpawnMonster(kGildedLie, {-15, 0}, &liar);
  driver.frame();
  // With its source taken off the list, the illusion is the first entry left.
  spawner().spawned_enemy.remove(liar);
  const Ref<EnemyMonster> lie = spawner().spawned_enemy.first();
  ASSERT_TRUE(lie);
  EXPECT_EQ(lie->dmg_event({.m_damage = 500}), 0);
  EXPECT_EQ(lie->current_hp, 1234);
  EXPECT_FALSE(soon([&] { return lie->die_flag; }, 29.5f));
  EXPECT_TRUE(soon([&] { return !lie; }, 3));
}

TEST_F(MonsterDamage, OnlyTheLastRegisteredBossEndsTheFight) {
  EnemyMonster &first = spawn(1001), &second = spawn(1002, {-5, 0}), &splitter = spawn(8, {0, 5});
  first.clear_monster();
  EXPECT_FALSE(battle().clear_flag);
  second.clear_monster();
  EXPECT_TRUE(battle().clear_flag);
  EXPECT_TRUE(splitter.die_flag);
  driver.wait(1);
  EXPECT_TRUE(spawner().spawned_enemy.empty());
}

TEST_F(MonsterDamage, ABomberThatExplodesLastEndsABossChallenge) {
  battle().play_type = PLAY_TYPE::BOSS_CHALENGE;
  // Nothing more will spawn, so this monster's own end has to finish the challenge.
  spawner().spawning_flag = false;
  spawn(3, {2, 0});
  EXPECT_TRUE(soon([&] { return battle().clear_flag; }));
}

}  // namespace
}  // namespace dz
