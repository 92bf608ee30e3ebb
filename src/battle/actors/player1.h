#pragma once

#include "data/run_record.h"
#include "engine/scene/node.h"

namespace dz {

class EnemyMonster;
class PlayManager;

/// The robot in battle: one for each run, and a new one after a revive.
class Player1 : public Component {
 public:
  /// The live run record.
  Player1Data p1_data;
  /// Seconds left.
  float invincible_time = 0;
  /// The share of its defence that the robot's current target loses.
  float target_def_reduce = 0;

  void initPlayer1(const Player1Data& m_player1_data, bool revive_flag);
  void refreshBuff();
  void refreshChipsetLiveData();
  void refreshWeapon();

  /// The only way anything hurts it. True when the hit landed.
  bool dmg_event(int m_damage, float m_slow_amount, bool m_distance_flag, int m_bullet_type);
  void healing_event(float amount);
  void head_shot();

  bool faces_left() const;
  /// Where a teleporting monster arrives.
  Vec2 front_position() const;
  Vec2 get_random_screen_pos();
};

}  // namespace dz
