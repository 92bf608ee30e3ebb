#pragma once

#include "battle/actors/player1.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/enemies/enemy_spawner.h"
#include "support/game_fixture.h"

namespace dz {

/// A quiet field with an unarmed robot at the origin that outlasts anything and never levels up.
class EnemyTest : public GameTest {
 public:
  static constexpr float kRobotHp = 1'000'000;

  EnemyTest() {
    for (MonsterInform& monster : design().monsters) monster.exp = monster.medikit_drop_rate = 0;
    for (MonsterInform& boss : design().bosses) boss.exp = boss.medikit_drop_rate = 0;
    start_quiet_run();
    // The gun is put away, but its level stays: without it a level-up would be due.
    int& gun_level = robot().p1_data.chipset_level[0];
    gun_level = 0;
    robot().refreshChipsetLiveData();
    gun_level = 1;
    reset();
  }

  Player1& robot() { return *battle()._player1; }
  EnemySpawner& spawner() { return battle().spawner(); }
  EnemyShots& shots() { return battle().enemy_shots(); }
  MonsterInform& record(int id) {
    return id < kFirstBossId ? design().monsters[id] : design().bosses[id - kFirstBossId];
  }

  /// Empties the field and restores the robot.
  void reset() {
    battle().clear_field_objs();
    Player1& hero = robot();
    hero.max_hp = hero.p1_data.current_hp = kRobotHp;
    hero.def = hero.d_def = hero.dodge_rate = hero.repair_per_sec = hero.invincible_time = 0;
    hero._pMove.slow_timer = hero._pMove.stun_timer = 0;
    hero.node().set_position({0, 0});
  }

  EnemyMonster& spawn(int id, Vec2 position = {5, 0}) { return spawner().create_wave_monster(id, position); }
  int harm() { return to_int(kRobotHp - robot().p1_data.current_hp); }
  bool soon(const std::function<bool()>& done, float seconds = 8) { return driver.wait_until(done, seconds); }
  bool hurt_soon(float seconds = 8) {
    const int before = harm();
    return soon([&] { return harm() > before; }, seconds);
  }

  /// The headings of the bullets of one kind that are in the air, in whole degrees from -180 to 180.
  std::vector<int> headings(int kind) {
    std::vector<int> degrees;
    for (const Node& bullet : shots().bullets(kind).members()) {
      if (bullet.active()) degrees.push_back(to_int(std::round(std::remainder(bullet.rotation(), 360.f))));
    }
    return degrees;
  }
  /// The headings of the next bullets of that kind to appear on an empty field.
  std::vector<int> next_volley(int kind) {
    shots().clear();
    soon([&] { return !headings(kind).empty(); });
    return headings(kind);
  }
};

}  // namespace dz
