/*
 * Carries enemy bullets from launch to impact. A bullet flies by impulse, is thrown by a tween,
 * strikes where it stands after a delay, or hunts the robot in fixed updates; hits, landings and
 * strikes all end in the same impact step. That step spawns the impact at the bullet's place and
 * hides the bullet unless it pierces. Hiding also clears the mark on the ground.
 */
#include "battle/enemies/bullet_e.h"

#include "battle/actors/player1.h"
#include "battle/actors/turret1.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/enemies/hazards.h"
#include "battle/enemies/telegraphs.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "engine/motion/tweens.h"
#include "engine/physics/body.h"

namespace dz {
namespace {

constexpr float kThrowScatter = 1.5f;
constexpr float kGuidedLife = 10;

}  // namespace

Bullet_e::Bullet_e(Node& node, PlayManager& play, Body& body) : Component(node), _pM(play), rb(body) {}

void Bullet_e::init_bullet(int m_target, int m_atk_dmg) {
  impact_num = m_target;
  atk_dmg = m_atk_dmg;
  if (strike_delay > 0) run(strike());
}

void Bullet_e::init_bullet(int m_target, int m_atk_dmg, float m_bullet_speed, int m_splash_dmg, Vec2 m_target_pos) {
  splash_dmg = m_splash_dmg;
  init_bullet(m_target, m_atk_dmg);
  // Comes after the damage is stored, because impact_event reads splash_dmg and impact_num.
  if (m_bullet_speed == 0) return impact_event();

  Random& random = _pM.game.random();
  const Vec2 landing =
      m_target_pos + Vec2{random.real(-kThrowScatter, kThrowScatter), random.real(-kThrowScatter, kThrowScatter)};
  // The mark lasts as long as the flight: 6 units at speed 4 take 1.5 seconds. This holds because
  // the tween is linear.
  mark_ = _pM.enemy_shots().get_targetpos_obj_tr(landing, blast_radius,
                                                 distance(node().position(), landing) / m_bullet_speed);
  scene().tweens().stop(node());
  scene().tweens().move_to(node(), landing,
                           {.speed = m_bullet_speed, .ease = Ease::linear, .on_complete = [this] { impact_event(); }});
}

void Bullet_e::launch(float speed) {
  // The remote value is a percentage on top: speed 6 with 50 gives 9.
  rb.add_impulse(node().right() * (speed + speed * _pM.spawner().enemy_all_ebullet_speed_per * 0.01f));
}

Routine Bullet_e::strike() {
  mark_ = _pM.enemy_shots().get_targetpos_obj_tr(node().position(), blast_radius, strike_delay);
  co_await seconds(strike_delay);
  // The strike has no separate splash damage, so the area takes the bullet's own.
  splash_dmg = atk_dmg;
  impact_event();
}

void Bullet_e::impact_event() {
  Node* impact = _pM.enemy_shots().get_ebullet_impact(impact_num, node().position());
  if (BulletSplash_e* area = impact ? impact->get<BulletSplash_e>() : nullptr; area && splash_dmg > 0) {
    area->atk_dmg = splash_dmg;
  }
  if (type != kPiercing) node().hide();
}

void Bullet_e::AttackPlayer() {
  if (!_pM._player1) return;
  _pM._player1->dmg_event(atk_dmg, slow_amount, true, type);
  impact_event();
}

void Bullet_e::AttackAggroTurret(Turret1& m_target_turret) {
  // Turrets take a fifth more than the robot: 10 becomes 12.
  m_target_turret.dmg_event(to_int(atk_dmg * 1.2f));
  impact_event();
}

void Bullet_e::ProtectCircle() {
  if (atk_dmg != kUnavoidableDamage) impact_event();
}

void Bullet_e::on_disable() {
  if (mark_) mark_->node().hide();
  mark_ = nullptr;
}

// Everything is set again here, so that a bullet shown a second time starts with a full delay and
// life.
void GuideBullet_e::on_enable() {
  delay = kDelay;
  timer = kGuidedLife;
  // One that appears on top of the robot must leave it time to step aside.
  rb.set_colliding(false);
}

void GuideBullet_e::init_guided(float m_bspeed) {
  speed = m_bspeed;
  if (!angle_flag || !_pM._player1) return;
  turn_toward(_pM._player1->node().position());
  if (_pM._player1->faces_left()) node().set_rotation(node().rotation() + 180);
}

void GuideBullet_e::fixed_update(float dt) {
  if (delay > 0) {
    delay -= dt;
    return;
  }
  rb.set_colliding(true);
  timer -= dt;
  // Checked before the robot is, so that a bullet with nobody to hunt still runs out.
  if (timer < 0) return node().hide();
  if (!_pM._player1) return;

  const Vec2 target = _pM._player1->node().position();
  if (angle_flag) {
    turn_toward(target);
    rb.velocity = node().right() * speed;
  } else {
    rb.move_position(node().position() + normalized(target - node().position()) * (speed * dt));
  }
}

void GuideBullet_e::turn_toward(Vec2 target) {
  // The cross product of two unit vectors is the sine of the angle between them. A target 90 to
  // the left gives the full 200, one 30 to the left gives 100, and one straight ahead gives 0.
  rb.angular_velocity = -cross(normalized(target - node().position()), node().right()) * rotateSpeed;
}

}  // namespace dz
