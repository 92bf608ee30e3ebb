#pragma once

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
  void reviveSpawner();
  /// Destroys every monster, dead or alive, and cancels every spawn that is still to come.
  void clearSpawner();
  /// Summons one monster at a point.
  void SpawnMonster(int m_spawn_monster, Vec2 spawn_pos, EnemyMonster* m_spawner = nullptr);

  Vec2 get_event_box_spawn_point();
  /// The living monsters, and the dead that have not yet gone.
  int monster_object_count() const;
};

}  // namespace dz
