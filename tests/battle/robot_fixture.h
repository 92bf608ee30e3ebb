#pragma once

#include "battle/actors/arsenal.h"
#include "battle/actors/player1.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/enemies/enemy_spawner.h"
#include "support/game_fixture.h"

namespace dz {

/// A robot alone on a quiet field, with whatever the test equips it with.
class RobotTest : public GameTest {
 protected:
  Player1& robot() { return *battle()._player1; }
  Player1Data& run() { return robot().p1_data; }
  ChipsetLiveData& live(int id) { return battle().arsenal().chipset_live_data[id]; }

  void place_drone(int id, int grade) {
    save().current_drones()[0] = id;
    save().drone_grade[id] = grade;
  }
  void place_pet(int id, int grade) {
    save().current_pet() = id;
    save().pet_grade[id] = grade;
  }

  /// Starts a run in which only these chipsets are active. The robot is not invincible.
  void start_with(const std::vector<int>& chipsets, int grade = 0, int level = 1) {
    save().current_chipsets().fill(kNone);
    for (int slot = 0; const int id : chipsets) {
      save().chipset_grade[id] = grade;
      if (slot < count_of(save().current_chipsets())) save().current_chipsets()[slot++] = id;
    }
    if (battle()._player1) battle().quit_confirm_yes();
    start_quiet_run();
    run().chipset_level[CHIPSET_ID::DEFUALT_GUN] = 0;
    for (const int id : chipsets) run().chipset_level[id] = level;
    robot().refreshBuff();
    robot().refreshWeapon();
    robot().invincible_time = 0;
  }

  /// A harmless monster that stands still and takes a great deal.
  EnemyMonster& add_dummy(Vec2 position, int hp = 90000) {
    design().monsters[0] = {
        .hp = hp, .collision_interval = 1000, .skill_id1 = kNone, .skill_id2 = kNone, .skill_id3 = kNone};
    EnemyMonster& dummy = battle().spawner().create_wave_monster(0, position);
    dummy.movement.move_speed = 0;
    return dummy;
  }
  /// Rings of them, so that every weapon finds one in its way.
  void surround(int hp = 90000) {
    for (const float radius : {2.f, 3.3f, 4.6f}) {
      for (float angle = 0; angle < 360; angle += 45) add_dummy(direction(angle + radius * 17) * radius, hp);
    }
  }
  int damage_to_monsters() {
    int sum = 0;
    for (const EnemyMonster& monster : battle().spawner().spawned_enemy) sum += monster.max_hp - monster.current_hp;
    return sum;
  }

  /// An enemy bullet that flies at the robot.
  void shoot_at_robot(float angle, int damage) {
    const Vec2 from = robot().position() - direction(angle) * 3.f;
    Bullet_e& bullet = *battle().enemy_shots().get_ebullet(EnemyBullet::kOrb, from, angle);
    bullet.init_bullet(EnemyBullet::kOrb, damage);
    bullet.launch(6);
  }
};

}  // namespace dz
