#pragma once

#include "battle/enemies/bullet_e.h"
#include "engine/scene/pool.h"

namespace dz {

class PlayManager;
class WarningRing;

/// The pools of the monsters' bullets, impacts, markers and effects.
class EnemyShots : public Component {
 public:
  /// `node` is a child of the battle's world. Nothing of `play` but its `game` may be used until the first frame.
  EnemyShots(Node& node, PlayManager& play);

  /// Gives everything back to its pool.
  void clear();
  /// The slow that ice shards give from now on.
  void set_ice_slow_amount(float seconds) { ice_slow_amount_ = seconds; }

  /// A bullet of that kind, placed and active, for the caller to arm. Null when the pool may not grow just now.
  Bullet_e* get_ebullet(int m_target, Vec2 position, float rotation = 0);
  /// An impact of that kind, placed and active. Null for a kind that has no pool.
  Node* get_ebullet_impact(int m_target, Vec2 position);
  /// A warning on the ground that fills in `seconds`. The caller hides its node.
  WarningRing& get_targetpos_obj_tr(Vec2 position, float radius, float seconds = 0);

  void show_heal(Vec2 position) { e_healing_effect_group_tr.take_if_free(position); }
  void show_burst(Vec2 position, float radius) { bursts_.take(position).set_scale(radius); }
  void show_puff(Vec2 position, float radius) { puffs_.take(position).set_scale(radius); }

  /// The bullets of one kind, for those who count or watch them.
  const Pool& bullets(int kind) const { return e_bullet_group_tr.at(kind); }

  void update(float dt) override;

 private:
  std::vector<Pool> e_bullet_group_tr;
  std::vector<Pool> e_bullet_impact_group_tr;
  Pool target_pos_ptr;
  Pool e_healing_effect_group_tr;
  Pool bursts_;
  Pool puffs_;
  /// Bullets made lately: one is forgotten each frame.
  int spawn_e_bullet_cnt = 0;
  float ice_slow_amount_;
};

}  // namespace dz
