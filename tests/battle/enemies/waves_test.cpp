/*
 * Runs the spawner through short made-up stages and checks when monsters come, which waves are
 * stored as checkpoints and how bosses and survival change a spawn. A test overwrites the waves of
 * chapter 0, starts the spawner on them and then steps time.
 */
#include <gmock/gmock.h>

#include "battle/enemies/enemy_fixture.h"
#include "battle/field.h"
#include "data/record_json.h"
#include "platform/platform.h"

namespace dz {
namespace {

using testing::ElementsAre;

class Waves : public EnemyTest {
 protected:
  /// The stage that is being played; every wave but the first comes `wave_time` after the one before.
  std::vector<chapterWave>& stage(int wave_count, float wave_time) {
    // Assigning replaces the whole list, so packs from an earlier stage are gone. The reference
    // lets the caller add its own before initSpawner.
    std::vector<chapterWave>& waves = design().chapterInformData.chapters[0].waves;
    waves.assign(wave_count, {.wave_time = wave_time});
    return waves;
  }

  /// The waves in the stored checkpoints, in order, while the stage runs through.
  std::vector<int> stored_checkpoints(int wave_count) {
    stage(wave_count, 0.05f);
    // Storing wave 0 first gives the loop a record to load and keeps an earlier run's checkpoint
    // out of the result.
    save().player1_data.current_wave = 0;
    driver.context().data.savePlayerData();
    spawner().initSpawner(0);
    // The leading 0 gives back() something to compare with from the start. It is cut off again on
    // return.
    std::vector<int> stored{0};
    while (spawner().current_wave < wave_count) {
      driver.frame();
      // Reading the store rather than the save in memory proves that the checkpoint was written.
      const auto record = from_json_text<PlayerData>(*driver.platform().store.load(kSaveKey), "save");
      if (record.player1_data.current_wave != stored.back()) stored.push_back(record.player1_data.current_wave);
    }
    reset();
    return {stored.begin() + 1, stored.end()};
  }
};

TEST_F(Waves, PacksComeOnTimeAndOutOfSightUntilTheLastHasFinished) {
  std::vector<chapterWave>& waves = stage(2, 23);
  waves[0].monster_packs = {{.monster_id = 44, .spawn_delay = 1, .spawn_cnt = 3, .spawn_interval = 0.5f}};
  waves[1].monster_packs = {{.monster_id = 44, .spawn_cnt = 1},
                            {.monster_id = 44, .spawn_cnt = 2, .spawn_interval = 1}};
  spawner().spawn_speed_type = 1;
  spawner().initSpawner(0);

  // The times add up. The first pack spawns at 1, 1.5 and 2 seconds, so two are out at 1.7. The
  // second wave starts near 10 seconds, not 23, with spawn_speed_type at 1. Its last monster comes
  // at about 11, yet spawning ends only one interval later, near 12.
  const struct {
    float after;
    int wave, monsters;
    bool spawning;
  } moments[] = {{0.9f, 1, 0, true}, {0.8f, 1, 2, true}, {8.2f, 1, 3, true},
                 {0.3f, 2, 5, true}, {1.5f, 2, 6, true}, {0.5f, 2, 6, false}};
  for (const auto& [after, wave, monsters, spawning] : moments) {
    driver.wait(after);
    EXPECT_EQ(spawner().current_wave, wave);
    EXPECT_EQ(spawner().spawned_enemy.size(), monsters);
    EXPECT_EQ(spawner().spawning_flag, spawning);
  }
  for (const EnemyMonster& monster : spawner().spawned_enemy) {
    EXPECT_GT(length(monster.position()), 18.6f);
    EXPECT_TRUE(battle().field().area().contains(monster.position()));
  }
}

TEST_F(Waves, ClearingTheFieldCancelsWhatWasStillToCome) {
  stage(2, 1)[0].monster_packs = {{.spawn_delay = 0.5f, .spawn_cnt = 5}};
  spawner().initSpawner(0);
  spawn(8).clear_monster();
  driver.frame();
  spawner().clearSpawner();
  // Two seconds cover both the pack's delay of 0.5 and the start of the second wave.
  driver.wait(2);
  EXPECT_EQ(spawner().monster_object_count(), 0);
}

TEST_F(Waves, CheckpointsAreStoredForTheWavesThatCanBeResumed) {
  EXPECT_THAT(stored_checkpoints(10), ElementsAre(2, 3, 4, 5, 6, 7));
  save().epic_flag = true;
  EXPECT_EQ(stored_checkpoints(40).back(), 35);
  battle().play_type = PLAY_TYPE::BOSS_CHALENGE;
  EXPECT_THAT(stored_checkpoints(10), ElementsAre());
}

TEST_F(Waves, AFallenRobotWritesNoCheckpoint) {
  stage(10, 0.5f);
  spawner().initSpawner(0);
  robot().dmg_event(2 * kRobotHp, 0, false, 0);
  // Read after the fall, so a checkpoint written before it does not matter.
  const int wave = save().player1_data.current_wave;
  driver.wait(1.2f);
  EXPECT_EQ(spawner().current_wave, 3);
  EXPECT_EQ(save().player1_data.current_wave, wave);
}

TEST_F(Waves, SomeBossesChangeTheFieldByArriving) {
  EnemyMonster& snapper = spawn(13, {15, 0});
  spawn(1059, {-15, 0});
  EXPECT_FALSE(snapper.flower_state);
  EnemyMonster& crown = spawn(1085, {0, 15});
  // The arrival removes both earlier monsters, a boss among them, without ending the fight.
  EXPECT_EQ(spawner().spawned_enemy.size(), 1);
  EXPECT_FALSE(crown.die_flag);
  EXPECT_FALSE(battle().clear_flag);
}

TEST_F(Waves, SurvivalScalesItsMonstersAndRegistersNoBoss) {
  battle().play_type = save().play_type = PLAY_TYPE::SURVIVAL;
  // The wave must be set before the spawn, since it decides the scaling: here health is tripled
  // and a collision of 100 costs 140.
  spawner().current_wave = 25;
  const EnemyMonster& giant = spawn(1020, {-20, 0});
  EXPECT_EQ(giant.max_hp, 3 * record(1020).hp);
  EXPECT_EQ(giant.current_hp, to_int(giant.max_hp * 0.8f));
  EXPECT_FALSE(giant.boss_flag || giant.flower_state);

  record(0).collision_dmg = 100;
  spawn(0, {2, 0});
  EXPECT_TRUE(hurt_soon());
  EXPECT_EQ(harm(), 140);
}

}  // namespace
}  // namespace dz
