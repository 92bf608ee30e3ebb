/*
 * Builds the robot's attached weapons once, mostly hidden, under the eye, the gun's tip or the
 * holder, and afterwards only shows, scales, turns and re-arms them. The record of a chipset
 * reaches the flame and the hurting shield through arm, while the boom and the bazooka take theirs
 * at each shot. The laser, the flame and the coil compare distances with the record's atk_range
 * before they strike. The laser may also replace the robot's nearest enemy, so whatever reads that
 * afterwards sees the laser's choice.
 */
#include "battle/actors/robot_emitters.h"

#include "battle/actors/areas.h"
#include "battle/actors/beam.h"
#include "battle/actors/combat.h"
#include "battle/actors/flourishes.h"
#include "battle/actors/player1.h"
#include "battle/actors/robot_looks.h"
#include "battle/layers.h"
#include "engine/motion/tweens.h"
#include "presentation/sound_manager.h"

namespace dz {
namespace {

// Length at scale 1. The flame's node is scaled by splash_range, so 1.5 makes it 6 units long, and
// the pilot light leaves 1.6.
constexpr float kFlameLength = 4;
/// The flame's scale while nothing is in reach.
constexpr float kPilotLight = 0.4f;
// Radius at scale 1, multiplied by splash_range when the boom is fired.
constexpr float kBoomRadius = 4;
// The wave grows during the first 0.7 of this, 0.35 seconds, and stays at full size for the
// remaining 0.15.
constexpr float kBoomSeconds = 0.5f;
// The body is as long as this, and the picture is scaled by an eighth of it, 1.125, so a change
// here moves both together.
constexpr float kBazookaLength = 9;
/// Degrees a second at which the bazooka sweeps after the robot's aim.
constexpr float kBazookaTurn = 70;

Beam& add_laser(Node& eye) { return eye.add_child("laser", false).add<Beam>("beam_line", Glow::kCyan); }

// Returns the node rather than the body, because feed_flame scales the node and with it the cone
// and the hurting box. The box is centred half its length ahead, so it starts at the gun's tip.
Node& add_flame(Node& tip, PlayManager& play) {
  Node& holder = tip.add_child("flame", false);
  holder.sorting = Depth::kShots;
  // Must be the same constant that feed_flame compares with, or the idle flame would not count as
  // already at rest.
  holder.set_scale(kPilotLight);
  // The pulse keeps alight what stays in the flame.
  holder.add<BulletCircle>(play, BodyDef{.box = {kFlameLength, 1.6f}, .offset = {kFlameLength / 2, 0}}).pulse = 0.5f;
  add_whirling(holder, "flame_cone", 1.2f, {.throb = 0.06f, .rate = 11}).color.a = 0.8f;
  holder.add_child("tongues").add<Particles>(ParticleStyle{.sprite = "fx_flame",
                                                           .count = 16,
                                                           .loop = true,
                                                           .life = {0.34f, 0.44f},
                                                           .speed = {7.5f, 9.5f},
                                                           .angle = {-12, 12},
                                                           .size = 0.3f,
                                                           .end_size = 1.3f,
                                                           .color = Color::rgb(0xffe066, 0.8f),
                                                           .end_color = Color::rgb(0xff5a1f, 0.7f),
                                                           .spin = 200});
  return holder;
}

BulletCircle& add_sonic_boom(Node& holder, PlayManager& play) {
  Node& wave = holder.add_child("sonic boom", false);
  wave.sorting = Depth::kEffects;
  add_field(wave, "field_sonic", kBoomRadius, {.spin = 160}).color.a = 0.6f;
  return wave.add<BulletCircle>(play, BodyDef{.radius = kBoomRadius}, CHIPSET_ID::DEFUALT_GUN);
}

// Picture and box both run along the node's own x axis, the box from 0 to 9, so turning the node
// turns what is seen and what hurts alike.
BulletCircle& add_bazooka(Node& holder, PlayManager& play) {
  Node& beam = holder.add_child("bazooka", false);
  beam.sorting = Depth::kEffects;
  Node& ray =
      add_whirling(beam, "bazooka_beam", kBazookaLength / 8, {.throb = 0.015f, .rate = 14, .entrance = 0.15f}).node();
  ray.add<Particles>(ParticleStyle{.sprite = "fx_spark",
                                   .count = 12,
                                   .loop = true,
                                   .life = {0.3f, 0.45f},
                                   .speed = {12, 17},
                                   .angle = {-2, 2},
                                   .spread = {0.3f, 0.6f},
                                   .size = 1.2f,
                                   .end_size = 0.8f,
                                   .color = Glow::kCyan});
  add_whirling(beam, "shot_beam_orb", 1.5f, {.spin = 600, .throb = 0.1f, .rate = 8, .entrance = 0.15f});
  return beam.add<BulletCircle>(play, BodyDef{.box = {kBazookaLength, 1.2f}, .offset = {kBazookaLength / 2, 0}},
                                CHIPSET_ID::LAZER_BAZOOKA);
}

// One radius serves the field and the body, so the shield hurts where it is drawn.
BulletCircle& add_hurting_shield(Node& holder, PlayManager& play) {
  constexpr float kRadius = 1.4f;
  Node& shield = holder.add_child("hurting shield", false);
  add_field(shield, "field_electric", kRadius, {.spin = 240, .entrance = 0.2f});
  return shield.add<BulletCircle>(play, BodyDef{.radius = kRadius}, CHIPSET_ID::LAZER_BAZOOKA);
}

}  // namespace

// The robot's looks must exist already, since the laser hangs from the eye and the flame from the
// gun's tip. Members are initialised in the order of their declaration, so _pM has to stay
// declared before the bodies that are built with it.
RobotEmitters::RobotEmitters(Node& holder, Player1& robot)
    : robot_(robot),
      _pM(robot._pM),
      beam_(add_laser(robot.looks().eye_point())),
      flame_thrower_p(add_flame(robot.looks().tip(Mount::kGun), _pM)),
      sonic_boom_b(add_sonic_boom(holder, _pM)),
      lazer_bazooka(add_bazooka(holder, _pM)),
      shield_atk_(add_hurting_shield(holder, _pM)) {
  lazer_bazooka.pulse = 1;
  Node& arcs = holder.add_child("arcs");
  arcs.sorting = Depth::kEffects;
  // A discharge spends one arc on each target, so the size of this array limits how many it can
  // strike.
  for (LightningArc*& arc : tesla_lightnings) arc = &arcs.add<LightningArc>(Glow::kBlue);
}

// A flame thrower's record arms only the flame, even if it also has shield_atk.
void RobotEmitters::arm(ChipsetLiveData& live) {
  if (live.chipset_type == CHIPSET_TYPE::FLAME_THROWER) {
    flame_thrower_p.get<BulletCircle>()->init_bullet(0, live, &robot_);
    flame_thrower_p.show();
  } else if (live.shield_atk) {
    shield_atk_.init_bullet(0, live, &robot_);
    // Only remembers that the shield hurts; update decides when it shows.
    shield_hurts_ = true;
  }
}

void RobotEmitters::update(float dt) {
  // Follows the robot's invincibility frame by frame, so the shield needs no timer of its own.
  shield_atk_.node().set_active(shield_hurts_ && robot_.invincible_time > 0);

  Node& bazooka = lazer_bazooka.node();
  if (!bazooka.active()) return;
  // The remainder lies between -180 and 180, which gives the shorter way round. With an aim of 170
  // and a rotation of -170 the difference is 340, and the turn becomes -20.
  const float turn = std::remainder(robot_.looks().aim() - bazooka.rotation(), 360.f);
  // Limits the step to 70 degrees a second. In a frame of 0.1 seconds a wanted turn of -20 becomes
  // -7.
  bazooka.set_rotation(bazooka.rotation() + std::clamp(turn, -kBazookaTurn * dt, kBazookaTurn * dt));
  // Keeps the beam's root 0.9 units from the holder's centre on the side it points to, so it
  // circles the robot as it turns.
  bazooka.set_position(direction(bazooka.rotation()) * 0.9f);
}

// Each way out without a target goes through stop_laser, so beam and hum end together. A target at
// exactly atk_range is still in reach.
void RobotEmitters::drive_laser(const ChipsetLiveData& live, float reach, float dt) {
  if (reach > live.atk_range) return stop_laser();
  if (live.laser_one_man) {
    // The held target is kept until it is gone or its collider is off, and only then is the
    // nearest enemy taken, which may be none.
    if (!laser_one_man_obj || !laser_one_man_obj->collider_enabled()) laser_one_man_obj = robot_.m_nearestEnemy;
    // The enemy that loses its place as the nearest must lose its flag too, before the reference
    // to it is overwritten.
    if (robot_.m_nearestEnemy && !(robot_.m_nearestEnemy == laser_one_man_obj))
      robot_.m_nearestEnemy->nearest_flag = false;
    robot_.m_nearestEnemy = laser_one_man_obj;
  }
  EnemyMonster* target = robot_.m_nearestEnemy.get();
  if (!target || !target->collider_enabled()) return stop_laser();

  beam_.node().show();
  // Called every frame, so the hum is started only when it is silent; otherwise it would begin
  // again each time.
  if (AudioSource& hum = _pM.game.sound.au_laser; !hum.is_playing()) hum.play();
  beam_.ShootBeamInDir(*target, live, dt);
}

// The check makes repeated calls harmless: the sound is stopped only when a visible beam goes out.
void RobotEmitters::stop_laser() {
  if (!beam_.node().active()) return;
  beam_.node().hide();
  _pM.game.sound.au_laser.stop();
}

// Takes enemies in the order of the spawner's list, not by distance, and measures their range from
// the given tip rather than from the robot.
void RobotEmitters::discharge(const ChipsetLiveData& live, Vec2 tip) {
  int struck = 0;
  for (EnemyMonster& monster : _pM.spawner().spawned_enemy) {
    if (!in_plain_sight(monster) || distance(monster.position(), tip) > live.atk_range) continue;
    tesla_lightnings[struck]->fire(tip, monster.position());
    shock(monster, live, &robot_);
    // With a tesla_cnt of 12 the limit is still the ten arcs, and leaving here keeps struck from
    // running past the array.
    if (++struck >= std::min(live.tesla_cnt, count_of(tesla_lightnings))) return _pM.game.play(Clip::tesla_coil_shoot);
  }
}

void RobotEmitters::feed_flame(const ChipsetLiveData& live, float reach) {
  const bool roars = reach < live.atk_range;
  // The record's splash_range serves as a scale here, not as a distance.
  const float size = roars ? live.splash_range : kPilotLight;
  if (flame_thrower_p.scale().x == size) return;
  robot_.scene().tweens().scale_to(flame_thrower_p, {size, size}, {.time = 0.7f});
  if (roars) _pM.game.sound.PlayFx(Clip::flamethrower_shoot);
}

// The small starting scale is set before the tween, so each boom grows from 0.6 units, whatever
// size the last one ended with.
void RobotEmitters::fire_sonic_boom(ChipsetLiveData& live) {
  Node& wave = sonic_boom_b.node();
  wave.restart();
  wave.set_scale(0.15f);
  robot_.scene().tweens().scale_to(wave, Vec2{1, 1} * live.splash_range,
                                   {.time = kBoomSeconds * 0.7f, .ease = Ease::out_cubic});
  sonic_boom_b.init_bullet(kBoomSeconds, live, &robot_);
  _pM.game.play(Clip::sonic_boom_shoot);
}

void RobotEmitters::fire_bazooka(ChipsetLiveData& live) {
  const int grade = _pM.game.save().chipset_grade[live.chipset_id];
  lazer_bazooka.node().restart();
  // A new beam points at the aim at once; only afterwards does update hold it to the limited turn.
  lazer_bazooka.node().set_rotation(robot_.looks().aim());

  // Seconds by grade: 2 below grade 2, 4 at grade 2 and 6 above. The sound is chosen by the same
  // steps.
  lazer_bazooka.init_bullet(grade < 2 ? 2 : grade == 2 ? 4 : 6, live, &robot_);
  _pM.game.play(grade < 2 ? Clip::bazooca0 : grade == 2 ? Clip::bazooca1 : Clip::bazooca2);
}

}  // namespace dz
