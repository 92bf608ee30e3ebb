#pragma once

#include "battle/actors/chipset_live_data.h"
#include "engine/scene/node.h"

namespace dz {

class Animator;
class EnemyMonster;
class PlayManager;
class Player1;

/// A shot of the robot's side that hits what it touches.
class Bullet : public Component {
 public:
  Bullet(Node& node, PlayManager& play) : Component(node), _pM(play) {}

  /// Hits left.
  int hit_points = 0;

  /// Arms it for one flight. `m_impact_num` is the kind of its hit effect, and an `m_period` of 0 sets no limit on its
  /// life. The record must outlive the flight; the robot need not.
  void init_bullet(int m_impact_num, float m_period, ChipsetLiveData& m_live_data, Player1* m_player1);
  void atk_enemy(EnemyMonster& m_enemy);

  void update(float dt) override;
  void on_trigger_enter(Body& other) override;

 protected:
  virtual void touch(EnemyMonster& monster) { atk_enemy(monster); }

  PlayManager& _pM;
  Ref<Player1> _player1;

 private:
  void release(Node& effect);

  ChipsetLiveData* chipset_live_data = nullptr;
  float period = 0;
  int impact_num = 0;
  /// Seconds of slow and of stun that a hit gives.
  float ice_amount = 0;
  float stun_amount = 0;
  bool piercing_flag = false;
};

/// A punch or a rocket: it turns toward one monster until that has gone, then toward the nearest.
class GuidedBullet : public Bullet {
 public:
  GuidedBullet(Node& node, PlayManager& play, Body& body, float rotate_speed)
      : Bullet(node, play), rb(body), rotateSpeed(rotate_speed) {}

  /// Sends it off the way it faces.
  void init_guided(float m_target_speed);
  void fixed_update(float dt) override;

 private:
  Body& rb;
  float rotateSpeed;
  float speed = 5;
  Ref<EnemyMonster> nearestEnemy;
};

/// Flies out to a point and back to the robot.
class BoomerangBullet : public Bullet {
 public:
  using Bullet::Bullet;

  void init_boomerang(Vec2 m_target_pos, float m_target_speed);
  void arrived() { arrived_target_flag = true; }
  void fixed_update(float dt) override;

 private:
  float speed = 5;
  bool arrived_target_flag = false;
};

/// Lies in wait, then runs down the first monster that came near and is still there.
class Mine : public Bullet {
 public:
  Mine(Node& node, PlayManager& play, Animator& look) : Bullet(node, play), mine_anim(look) {}

  void add_mine_enemy(EnemyMonster& m_target_enemy);
  void on_disable() override { mine_ranged_enemys.clear(); }
  void update(float dt) override;

 private:
  void touch(EnemyMonster& monster) override { add_mine_enemy(monster); }

  Animator& mine_anim;
  RefList<EnemyMonster> mine_ranged_enemys;
};

/// The area that an impact releases. It hits all that it first touches and is then spent, unless it lingers.
class BulletSplash : public Component {
 public:
  BulletSplash(Node& node, float radius, bool lingers = false);

  /// Slow and stun are in seconds. The record must outlive the area.
  void init_bullet_splash(const ChipsetLiveData& live, int m_atk, float m_ice, float m_stun);
  /// Grows what it touches, but nothing else on its node, by that fraction.
  void widen(float share);

  void fixed_update(float dt) override;
  void on_trigger_enter(Body& other) override;

 private:
  Body& area_;
  float radius_;
  bool lingers_;
  bool spent_ = false;
  const ChipsetLiveData* live_ = nullptr;
  int atk_dmg = 0;
  float ice_time = 0;
  float stun_time = 0;
};

}  // namespace dz
