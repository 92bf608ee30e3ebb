/*
 * Hurts or pulls the robot through trigger areas whose life follows their node: showing a node
 * arms its area or starts a coroutine, and the blast and the beam hide their own node when done,
 * so showing it again repeats the attack. BulletSplash_e deals the damage for the blast, the beam
 * and the aura, which differ in when they arm it and whether it lasts. Vacuum deals none and works
 * through the player's vacuum_tr, which several vacuums may share.
 */
#include "battle/enemies/hazards.h"

#include "battle/actors/player1.h"
#include "battle/actors/turret1.h"
#include "battle/enemies/enemy_effects.h"
#include "battle/enemies/telegraphs.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "engine/physics/body.h"
#include "presentation/sound_manager.h"

namespace dz {
namespace {

constexpr float kHitInterval = 0.9f;
/// An area is this much smaller than its picture, so that a robot that only brushes the rim is spared.
constexpr float kGrace = 0.25f;

BodyDef as_enemy_area(BodyDef shape) {
  shape.layer = Layer::kEnemyArea;
  shape.reports_stay = true;
  return shape;
}

}  // namespace

bool near_robot(const PlayManager& play, Vec2 position, float range) {
  return !play._player1 || distance(play._player1->node().position(), position) <= range;
}

BulletSplash_e::BulletSplash_e(Node& node, PlayManager& play, BodyDef shape)
    : Component(node), play_(play), body_(node.add<Body>(as_enemy_area(shape))) {}

void BulletSplash_e::set_armed(bool armed) { body_.set_colliding(armed); }

// A reused area may have been disarmed by its last hit, so it is armed again here, and the cleared
// interval lets it hit on first contact.
void BulletSplash_e::on_enable() {
  interval = 0;
  set_armed(true);
}

void BulletSplash_e::update(float dt) {
  if (interval >= 0) interval -= dt;
}

void BulletSplash_e::on_trigger_stay(Body& other) {
  if (other.tag() == Tag::kRobot) {
    if (interval > 0 || !play_._player1) return;
    interval = kHitInterval;
    play_._player1->dmg_event(atk_dmg, slow_amount, true, 0);
    // With the body no longer colliding, turrets are spared from here on too, until the area is
    // armed again.
    if (slow_amount == 0 && !lasting) set_armed(false);
  } else if (other.layer() == Layer::kTurret) {
    if (Turret1* turret = other.node().get<Turret1>()) turret->dmg_event(atk_dmg);
  }
}

Blast::Blast(Node& node, PlayManager& play, float radius, Look look)
    : Component(node),
      area(node.add<BulletSplash_e>(play, BodyDef{.radius = radius - kGrace})),
      fuse(node.add_child("fuse", false)),
      play_(play),
      ring_(add_warning_ring(node, radius)),
      flash_(node.add_child("flash", false)) {
  fuse.sorting = Depth::kEnemyShots;
  switch (look) {
    case Look::fire:
      build_explosion(flash_, radius);
      clip_ = Clip::hightech_mine_explosion;
      break;
    case Look::quake:
      build_quake(flash_, radius);
      break;
    case Look::lightning:
      build_lightning(flash_, radius);
      clip_ = Clip::call_lightning;
      break;
  }
}

Routine Blast::go_off() {
  flash_.hide();
  if (warning_seconds > 0) {
    // Showing the node arms the area as well, so it has to be disarmed while the ring still warns.
    area.set_armed(false);
    fuse.show();
    ring_.warn(warning_seconds);
    co_await seconds(warning_seconds);
  }
  fuse.hide();
  ring_.node().hide();
  flash_.show();
  area.set_armed(true);
  if (clip_ && near_robot(play_, node().world_position())) play_.game.sound.PlayFx(*clip_);
  // The area hurts for 0.08 seconds, while the picture stays for kBlastSeconds more.
  co_await seconds(0.08f);
  area.set_armed(false);
  co_await seconds(kBlastSeconds);
  node().hide();
}

EnemyBeam::EnemyBeam(Node& node, PlayManager& play, Vec2 size)
    : Component(node),
      area(node.add_child("ray", false)
               .add<BulletSplash_e>(play, BodyDef{.box = size - kGrace, .offset = {size.x / 2, 0}})),
      play_(play),
      lane_(add_warning_lane(node, size.y)),
      length_(size.x) {
  // The burn of 0.6 seconds is shorter than the hit interval of 0.9, so one burn hits the robot at
  // most once. Lasting keeps the ray armed for turrets after that hit.
  area.lasting = true;
  build_ray(area.node().add_child("picture"), size, kBurnSeconds);
}

Routine EnemyBeam::fire() {
  constexpr float kSoundLead = 0.2f;
  area.node().hide();
  lane_.warn(length_);
  // The sound leads the burn by 0.2 seconds: it starts 0.7 seconds into the warning of 0.9.
  co_await seconds(kWarningSeconds - kSoundLead);
  play_laser_sound();
  co_await seconds(kSoundLead);
  lane_.node().hide();
  area.node().show();
  co_await seconds(kBurnSeconds);
  node().hide();
}

void EnemyBeam::play_laser_sound() {
  if (near_robot(play_, node().world_position())) play_.game.sound.PlayFx(Clip::boss_laser_attack);
}

Vacuum::Vacuum(Node& node, PlayManager& play, float radius) : Component(node), play_(play) {
  node.add<Body>(BodyDef{.layer = Layer::kEnemyArea, .radius = radius - kGrace});
  build_whirl(node.add_child("picture"), radius);
}

void Vacuum::on_trigger_enter(Body& other) {
  if (other.tag() == Tag::kRobot && play_._player1) play_._player1->_pMove.vacuum_tr = node();
}

void Vacuum::on_trigger_exit(Body& other) {
  if (other.tag() == Tag::kRobot) let_go();
}

void Vacuum::let_go() {
  if (!play_._player1) return;
  Ref<Node>& vacuum_tr = play_._player1->_pMove.vacuum_tr;
  // Another vacuum may have taken the robot since. If it enters A, then B, and then leaves A, the
  // pull of B must stay.
  if (vacuum_tr.get() == &node()) vacuum_tr = nullptr;
}

BulletSplash_e& add_aura(Node& parent, PlayManager& play, float radius) {
  Node& node = parent.add_child("aura");
  // Body and picture are built for a radius of 1 and grow with the scale, so a radius of 2 hurts
  // up to 1.7.
  node.set_scale(radius);
  BulletSplash_e& area = node.add<BulletSplash_e>(play, BodyDef{.radius = 0.85f});
  area.lasting = true;
  build_aura(node.add_child("picture"), 1);
  return area;
}

}  // namespace dz
