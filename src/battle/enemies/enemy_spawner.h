#pragma once

#include <optional>

#include "battle/enemies/enemy_monster.h"

namespace dz {

class PlayManager;

/// Runs a stage's waves, makes every monster, and drives those that are alive.
class EnemySpawner : public Component {
 public:
  /// `node` is a child of the battle's world. Nothing of `play` but its `game` may be used until the first frame.
  EnemySpawner(Node& node, PlayManager& play);

  RefList<EnemyMonster> spawned_enemy;
  /// The number of waves started.
  int current_wave = 0;
  /// Until the last monster of the last wave has come.
  bool spawning_flag = false;
  int spawn_speed_type = 0;
  int enemy_all_hp_per = 0;
  int enemy_all_ebullet_speed_per = 0;

  void initSpawner(int m_target_wave);
  void reviveSpawner() { refresh_wave_ui(); }
  /// Destroys every monster, dead or alive, and cancels every spawn that is still to come.
  void clearSpawner();

  /// Makes a monster or a boss at once, as a wave would: at `position`, or else far from the robot.
  EnemyMonster& create_wave_monster(int monster_id, std::optional<Vec2> position = {});
  /// Summons one monster at a point, at the end of the frame. The codes 985 to 999 summon from the boss table.
  void SpawnMonster(int m_spawn_monster, Vec2 spawn_pos, EnemyMonster* m_spawner = nullptr);
  /// Releases a splitter's offspring around a point, one each frame.
  void SpawnDevideMonster(int m_spawn_monster, Vec2 centre, int count);

  void AllFlowerOn();
  /// The most hurt monster in range, or null.
  EnemyMonster* findHealMonster(Vec2 healer_position, float healer_range) const;

  /// Random points of the field, if possible well away from the robot.
  Vec2 get_monster_spawn_point();
  Vec2 get_event_box_spawn_point();
  Vec2 get_wander_point();
  /// The living monsters, and the dead that have not yet gone.
  int monster_object_count() const { return node().child_count(); }

  void fixed_update(float dt) override;
  void late_update(float dt) override;

 private:
  void run_wave_clock(float dt);
  void start_wave();
  void place_extras();
  void write_checkpoint();
  void refresh_wave_ui();
  void refresh_wave_img();

  Routine SpawnWave(std::vector<MonsterPack> packs);
  Routine SpawnMonster(MonsterPack target_monster_pack, bool m_last_flag);
  Routine summon(int code, Vec2 position, Ref<EnemyMonster> summoner);
  Routine split(int monster_id, Vec2 centre, int count);
  /// Not yet in the live list.
  EnemyMonster& make_monster(int id, Vec2 position, bool boss_flag, bool spawned_flag);
  Vec2 draw_spawn_point(float distance_from_robot, int most_draws);
  int wave_count() const;

  PlayManager& _pM;
  MonsterTemplates templates_;
  /// From `initSpawner` to `clearSpawner`; the tutorial fights without waves.
  bool staged_ = false;
  /// Seconds of the wave clock since the last wave started.
  float elapsed_timer = 0;
  std::vector<int> appear_onix_waves;
  /// The second of a boss challenge that the label shows.
  int shown_second_ = -1;
};

}  // namespace dz
