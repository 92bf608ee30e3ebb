#pragma once

#include <optional>

#include "battle/actors/chipset_live_data.h"
#include "engine/scene/node.h"

namespace dz {

class EnemyMonster;
class PlayManager;
class Player1;

/// A small fighter that swoops round the robot's target, and docks in the robot's backpack when there is none.
class Interceptor1 : public Component {
 public:
  Interceptor1(Node& node, PlayManager& play);

  /// The record must outlive it.
  void init_interceptor(ChipsetLiveData& m_cd, const Player1& robot);

  void update(float dt) override;
  void fixed_update(float dt) override;

 private:
  void fireBullet(Player1& robot);

  PlayManager& _pM;
  Body& rb;
  Node& sprite_tr;
  ChipsetLiveData* chipset_live_data = nullptr;
  Ref<EnemyMonster> targetMonster;
  /// The point near its target that it circles while it reloads.
  std::optional<Vec2> target_r_pos;
  float interceptor_timer = 0;
  /// What sets it apart from the others: its offset from the robot, and its extra turning and flying speed.
  Vec2 zero_point{0, 0};
  float r_ro_speed = 0;
  float r_speed = 0;
};

}  // namespace dz
