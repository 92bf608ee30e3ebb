#pragma once

#include "engine/scene/node.h"

namespace dz {

class PlayManager;
class Turret1;
class WarningRing;

/// The kinds of enemy bullet. Each has a pool of bullets and one of impacts.
namespace EnemyBullet {
enum : int {
  kOrb,
  kIce,
  kRock,
  kInk,
  kAcid,
  kTornado,
  kMissile,
  kBlade,
  kBomb,
  kSlime,
  kLightning,
  kNeedle,
  kFireball,
  kMine,
  kDoom,
  kCount
};
}  // namespace EnemyBullet

/// What a monster shoots or throws.
class Bullet_e : public Component {
 public:
  /// The `type` of a bullet that flies on after a hit.
  static constexpr int kPiercing = 7;

  Bullet_e(Node& node, PlayManager& play, Body& body);

  /// 9999 cannot be dodged and passes through shield rings.
  int atk_dmg = 0;
  /// The damage of its impact's area; 0 leaves the area's own.
  int splash_dmg = 0;
  /// The kind of its impact; -1 for none.
  int impact_num = -1;
  /// The bullet type that the robot's damage is told.
  int type = 0;
  float slow_amount = 0;
  /// The radius of its impact's area, which it marks on the ground beforehand.
  float blast_radius = 0;
  /// Above 0: it touches nothing, and strikes where it stands after this many seconds.
  float strike_delay = 0;

  void init_bullet(int m_target, int m_atk_dmg);
  /// Throws it to somewhere near a point. With a speed of 0 its impact comes at once.
  void init_bullet(int m_target, int m_atk_dmg, float m_bullet_speed, int m_splash_dmg, Vec2 m_target_pos);
  /// Sends it the way it points, at `speed` and what the remote values add.
  void launch(float speed);

  void impact_event();
  void AttackPlayer();
  void AttackAggroTurret(Turret1& m_target_turret);
  /// It has touched a shield ring.
  void ProtectCircle();

  void on_disable() override;

 protected:
  PlayManager& _pM;
  Body& rb;

 private:
  Routine strike();

  Ref<WarningRing> mark_;
};

/// A bullet that hangs in the air for a moment and then hunts the robot until its time is up.
class GuideBullet_e : public Bullet_e {
 public:
  static constexpr float kDelay = 0.5f;

  using Bullet_e::Bullet_e;

  float speed = 5;
  float rotateSpeed = 200;
  /// Steers by turning; otherwise it slides straight at the robot.
  bool angle_flag = false;

  void init_guided(float m_bspeed);

  void on_enable() override;
  void fixed_update(float dt) override;

 private:
  void turn_toward(Vec2 target);

  float delay = 0;
  float timer = 0;
};

}  // namespace dz
