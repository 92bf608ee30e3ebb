/*
 * Sets up a survival battle under full load and keeps it there for as long as it is played. The
 * constructor equips the save, enters survival from the lobby, raises the chipsets to their top
 * run level and plays a warm-up. After that, each frame() restores the robot's health and the
 * crowd's size before the game advances.
 */
#include "bench/crowd.h"

#include "battle/actors/player1.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/flow/play_manager.h"

namespace dz {
namespace {

using namespace CHIPSET_ID;

constexpr std::array kChipsets{DEFUALT_GUN, RIFLE_GUN,  ROCKET_PUNCH,  MULTISHOT_GUN, SPIN_KNIFE,  SHOT_GUN,
                               SPIKY_DISK,  TESLA_COIL, HIGHTECH_MINE, TURRET_GUN,    PLASMA_FIELD};
constexpr std::array kHChipsets{LAZER_BAZOOKA, BOMBARD_MINE, DRILL_PUNCH};
constexpr std::array kDrones{0, 5, 7};
/// Chasers, and one shooter in six.
constexpr std::array kKinds{0, 1, 7, 0, 1, 4};
constexpr int kSurvivalStage = 10;
constexpr int kWarmUpSeconds = 10;

void equip(PlayerData& save) {
  save.current_chipsets() = kChipsets;
  save.current_hchipsets() = kHChipsets;
  save.current_drones() = kDrones;
  save.current_pet() = 0;
  for (const int id : kChipsets) save.chipset_grade[id] = 2;
  for (const int id : kHChipsets) save.chipset_grade[id] = 2;
  for (const int id : kDrones) save.drone_grade[id] = 2;
  save.pet_grade[0] = 2;
  std::fill_n(save.chapter_opened.begin(), 40, 9);
}

}  // namespace

Crowd::Crowd(int monsters) : driver_({.save = R"({"tut_state":1,"current_novice_quest":43})"}), monsters_(monsters) {
  equip(driver_.save());
  DataSO& design = driver_.context().data.data_so;
  // At 3 seconds a wave, 10000 waves last for 30000 seconds, far beyond the warm-up.
  design.gemmineInformData.chapters[kSurvivalStage].waves.assign(10000, {.wave_time = 3});
  for (const int kind : kKinds) design.monsters[kind].hp = 5'000'000;
  driver_.wait(1);
  driver_.tap("show_survival_panel");
  driver_.tap("play_survival");

  Player1& robot = *driver_.battle()._player1;
  for (const int id : kChipsets) robot.p1_data.chipset_level[id] = kMaxRunLevel;
  for (const int id : kHChipsets) robot.p1_data.chipset_level[id] = kMaxRunLevel;
  // The levels above are written straight into the run's data, so the refreshes have to come after
  // them.
  robot.refreshWeapon();
  robot.refreshBuff();
  play(kWarmUpSeconds);
}

void Crowd::frame() {
  PlayManager& battle = driver_.battle();
  // Without this check, a benchmark would go on timing a battle that is no longer running.
  if (!battle.running()) throw DriveError("the crowd's battle has stopped");
  battle._player1->p1_data.current_hp = battle._player1->max_hp = 1e7f;
  // Only the missing monsters are added, 4 to 14 units from the origin. The count also picks the
  // kind: with 5 alive, the next is kKinds[5], the shooter.
  for (int alive = battle.spawner().spawned_enemy.size(); alive < monsters_; ++alive) {
    battle.spawner().SpawnMonster(kKinds[alive % kKinds.size()], direction(random_.real(0, 360)) * random_.real(4, 14));
  }
  driver_.frame();
}

void Crowd::play(int seconds) {
  for (int frames = 0; frames < seconds * 60; ++frames) frame();
}

}  // namespace dz
