/*
 * Runs a placed turret from unfolding to folding away. The chipset record's type picks the rig and
 * the equipment at construction; after that each update wears the turret down and then lets a
 * decoy taunt monsters or a gun aim and fire. Beam and field turrets do their work through the
 * child nodes built for them. Decoys live on hit points and the others on a timer, and both end
 * through the animator, whose event destroys the node.
 */
#include "battle/actors/turret1.h"

#include "battle/actors/areas.h"
#include "battle/actors/arsenal.h"
#include "battle/actors/bullet.h"
#include "battle/actors/combat.h"
#include "battle/actors/flourishes.h"
#include "battle/actors/player1.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/layers.h"
#include "engine/motion/animator.h"
#include "engine/render/lines.h"
#include "engine/text/world_text.h"
#include "presentation/sound_manager.h"

namespace dz {
namespace {

using namespace CHIPSET_TYPE;

constexpr float kTauntRadius = 7;
constexpr float kEarshot = 11.5f;
constexpr float kFieldRadius = 2.5f;
constexpr float kBeamLength = 3.6f;
constexpr float kRocketSpeed = 5;

// One static controller serves all turrets. The "fire" transition leaves from "stand" or "fire"
// alone, so a shot can restart the recoil but does not cut into the unfolding or the folding.
// "fold" has no next state: its event is what ends the turret.
const AnimatorController& turret_controller() {
  static const AnimatorController controller{
      .states = {{.name = "unfold",
                  .length = 0.35f,
                  .next = "stand",
                  .tracks = {{"", Track::scale, {{0, 0.2f}, {0.6f, 1.2f}, {1, 1}}},
                             {"", Track::y, {{0, 0.5f}, {0.6f, 0}}}}},
                 {.name = "stand", .loop = true},
                 {.name = "fire",
                  .length = 0.18f,
                  .next = "stand",
                  .tracks = {{"weapon", Track::scale_x, {{0, 0.75f}, {1, 1}}},
                             {"glow", Track::scale, {{0, 1.6f}, {1, 1}}},
                             {"body", Track::scale_y, {{0, 0.9f}, {1, 1}}}}},
                 {.name = "fold",
                  .length = 0.3f,
                  .tracks = {{"", Track::scale, {{0, 1}, {0.3f, 1.15f}, {1, 0}}}},
                  .events = {{0.3f, "DestroyMe"}}}},
      .transitions = {{.to = "fold", .parameter = "active", .equals = 0},
                      {.from = {"stand", "fire"}, .to = "fire", .trigger = "fire"}},
      .defaults = {{"active", 1}},
      .ambient = {.length = 0.9f,
                  .tracks = {{"glow", Track::scale, {{0, 1}, {0.5f, 1.15f}, {1, 1}}},
                             {"head", Track::rotation, {{0, -14}, {0.5f, 14}, {1, -14}}}}}};
  return controller;
}

Node& add_figure(Node& turret, int type) {
  // Indexed by the distance from TURRET_RIFLE, so the names must keep the order of the
  // CHIPSET_TYPE constants, without gaps. A type outside these nine would read past the array.
  static constexpr std::string_view kRigs[] = {"turret_rifle", "turret_rocket",  "turret_ice",
                                               "turret_beam",  "turret_healing", "turret_moving",
                                               "turret_aggro", "turret_tesla",   "turret_decoy"};
  Node& figure = turret.add_child("figure");
  add_rig(figure, turret.scene().art().sprite(kRigs[type - TURRET_RIFLE]));
  return figure;
}

BarRenderer& add_bar(Node& turret, Color color) {
  Node& bar = turret.add_child("bar");
  bar.set_position({0, -0.72f});
  return bar.add<BarRenderer>(Vec2{0.8f, 0.07f}, color);
}

}  // namespace

// The members are initialised in the order of their declaration, and that order matters: type()
// and is_decoy() read chipset_live_data, and the animator, the weapon and the muzzle are looked up
// through figure_.
Turret1::Turret1(Node& node, ChipsetLiveData& m_chipset_live_data, Player1& m_p1)
    : Component(node),
      _pM(m_p1._pM),
      player1(m_p1),
      chipset_live_data(m_chipset_live_data),
      figure_(add_figure(node, type())),
      animator_(figure_.add<Animator>(turret_controller())),
      hp_fill(add_bar(node, is_decoy() ? Glow::kGreen : Glow::kBlue)),
      weapon_tr(figure_.find("weapon")),
      muzzle_(figure_.find("muzzle")),
      life_timer(m_chipset_live_data.turret_life_time) {
  node.sorting = Depth::kActors;
  node.add<Body>(BodyDef{.layer = Layer::kTurret, .radius = 0.45f});
  // The event's name is ignored, so an event added to any state of the controller would destroy
  // the turret too.
  animator_.on_event = [this](std::string_view) { DestroyMe(); };
  init_turret(m_p1);
}

void Turret1::init_turret(const Player1& m_p1) {
  if (type() == TURRET_BEAM) refreshCircleBullet();
  if (type() == TURRET_HEALING || type() == TURRET_MOVING) add_field();
  if (type() == TURRET_TESLA) {
    Node& arc = node().add_child("arc");
    arc.sorting = Depth::kEffects;
    tesla_lightning = &arc.add<LightningArc>(Glow::kGold);
  }
  if (is_decoy()) {
    // The record's healing_field_value serves here as a percentage of the robot's hit points: 40
    // with a robot of 500 gives a decoy of 200. It is read once, so later changes to the robot do
    // not reach the decoy.
    current_hp = max_hp = m_p1.max_hp * static_cast<float>(chipset_live_data.healing_field_value) * 0.01f;
    Node& lure = node().add_child("lure");
    lure.sorting = Depth::kGroundEffects;
    lure.add<Particles>(ParticleStyle{.sprite = "fx_ring",
                                      .count = 2,
                                      .loop = true,
                                      .life = {1.4f, 1.4f},
                                      .speed = {0, 0},
                                      .size = 0.4f,
                                      .end_size = 2.6f,
                                      .color = (type() == TURRET_AGGRO ? Glow::kGold : Glow::kPink).with_alpha(0.4f)});
  }
}

void Turret1::add_field() {
  const bool heals = type() == TURRET_HEALING;
  Node& field = node().add_child("field");
  field.sorting = Depth::kGroundEffects;
  // For a field turret turret_atk_timer is a scale, not the pause between shots that it is in
  // aim_and_fire.
  field.set_scale(chipset_live_data.turret_atk_timer);
  field.add<HealingField>(kFieldRadius, heals ? HealingField::Kind::healing : HealingField::Kind::moving)
      .healing_value = static_cast<float>(chipset_live_data.healing_field_value);
  add_lasting_field(field, heals ? "field_heal" : "field_move", kFieldRadius,
                    {.spin = heals ? 10.f : 45.f, .entrance = 0.35f});
}

void Turret1::refreshCircleBullet() {
  Node& holder = node().add_child("beams");
  holder.sorting = Depth::kGroundEffects;
  holder.set_position({0, 0.15f});
  for (int made = 0; made < chipset_live_data.circle_bullet_cnt; ++made) {
    Node& beam = holder.add_child("beam");
    // The box is moved out by half its length, so that it runs from the holder's centre to 3.6
    // units away and sweeps around that centre as the ring turns.
    beam.add<BulletCircle>(_pM, BodyDef{.box = {kBeamLength, 0.5f}, .offset = {kBeamLength / 2, 0}},
                           CHIPSET_ID::MD_DISK)
        .init_bullet(0, chipset_live_data, player1.get());
    add_sprite(beam, "turret_ray");
    add_whirling(beam, "shot_beam_orb", 0.8f, {.spin = 400}).node().set_position({kBeamLength - 0.2f, 0});
  }
  RotationCircle& ring = holder.add<RotationCircle>(0.f, false);
  ring.ro_speed = chipset_live_data.circle_bullet_speed;
  ring.refresh_ro_eular();
  // Laid out last, when the beams are already children of the holder and the speed is set.
  ring.lay_out(chipset_live_data.circle_bullet_cnt);
}

void Turret1::update(float dt) {
  // While the play is not running nothing ages, taunts or shoots.
  if (!_pM.running()) return;
  wear_out(dt);
  if (is_decoy()) {
    taunt();
  } else if (!is_one_of(type(), TURRET_BEAM, TURRET_HEALING, TURRET_MOVING)) {
    aim_and_fire(dt);
  }
}

void Turret1::wear_out(float dt) {
  const float life = chipset_live_data.turret_life_time;
  if (is_decoy()) {
    // Age and damage draw on the same hit points. A decoy of 200 with a life of 10 seconds loses
    // 20 a second, and enemy hits shorten that.
    current_hp -= dt * max_hp / life;
  } else {
    life_timer -= dt;
  }
  const float left = is_decoy() ? current_hp / max_hp : life_timer / life;
  hp_fill.fill = left;
  // Exactly zero is not the end yet. A hit stops at 0 in dmg_event, and the drain of the next
  // running update takes the value below it and starts the folding.
  if (left >= 0) return;

  animator_.set_bool("active", false);
  hp_fill.node().hide();
  if (type() != TURRET_DECOY) return;
  // It goes on exploding, frame after frame, until it has folded away.
  Node& explosion = *_pM.arsenal().get_pbullet_i(CHIPSET_ID::TURRET_DECOY, node().world_position());
  explosion.get<BulletSplash>()->init_bullet_splash(chipset_live_data, chipset_live_data.atk_dmg, 0, 0);
}

// Runs on each update, so monsters that come near later are caught as well. A monster that already
// has a target keeps it, which means that a second decoy does not steal it, and bosses are left
// alone.
void Turret1::taunt() {
  const Vec2 position = node().world_position();
  for (EnemyMonster& monster : _pM.spawner().spawned_enemy) {
    if (monster.aggro_target_tr || monster.boss_flag || !in_plain_sight(monster)) continue;
    if (distance(monster.p1_targeting_position(), position) < kTauntRadius) monster.aggro_target_tr = this;
  }
}

// The weapon follows the nearest monster in plain sight even beyond its range; the range holds
// back the shot alone.
void Turret1::aim_and_fire(float dt) {
  const Target target = nearest_monster(_pM, node().world_position(), in_plain_sight);
  if (!target.monster) return;
  if (weapon_tr) {
    const Vec2 dir = target.monster->position() - weapon_tr->world_position();
    weapon_tr->set_rotation(angle_of(dir));
    // A weapon turned past the vertical would hang upside down, so it is mirrored across its own
    // length when the target is to the left.
    weapon_tr->set_scale({1, dir.x < 0 ? -1 : 1});
  }

  if (chipset_live_data.chipset_target_timer <= 0 || target.distance >= chipset_live_data.atk_range) return;
  // Time counts only with a target in range, and is kept when the target leaves. What runs over is
  // dropped: with a pause of 0.5 and steps of 0.2 it fires at 0.6 and starts again from 0, not
  // from 0.1.
  chipset_timer += dt;
  if (chipset_timer < chipset_live_data.turret_atk_timer) return;
  chipset_timer = 0;
  animator_.set_trigger("fire");
  // The types that fire bullets need a "weapon" part in their rig, since its rotation is the angle
  // of the shot. The tesla turret can do without one.
  type() == TURRET_TESLA ? discharge(*target.monster) : fireBullet(weapon_tr->rotation());
}

// Hits without a projectile: the arc is drawn and the shock lands in the same call. It relies on
// the arc that init_turret adds for this type, and on a "muzzle" in the rig.
void Turret1::discharge(EnemyMonster& target) {
  tesla_lightning->fire(muzzle_->world_position(), target.position());
  shock(target, chipset_live_data, player1.get());
  if (within_earshot()) _pM.game.sound.PlayFx3(Clip::tesla_coil_shoot);
}

void Turret1::fireBullet(float angle) {
  Arsenal& arsenal = _pM.arsenal();
  Shot shot{.kind = chipset_live_data.chipset_id, .from = muzzle_->world_position(), .angle = angle};
  Clip clip = type() == TURRET_ICE ? Clip::ice_turret_shoot : Clip::gun_turret_shoot;
  if (type() == TURRET_ROCKET) {
    // Set for rockets alone; other shots leave the speed at the default of Shot.
    shot.speed = kRocketSpeed;
    clip = Clip::rocket_turret_shoot;
    arsenal.shoot_guided(shot, chipset_live_data, player1.get());
  } else {
    arsenal.shoot(shot, chipset_live_data, player1.get());
  }
  if (within_earshot()) _pM.game.sound.PlayFx(clip);
  arsenal.get_pbullet_m(shot.kind, shot.from, angle);
}

bool Turret1::within_earshot() const {
  // With the robot gone there is no listener to measure from, and the turret counts as heard.
  return !player1 || distance(player1->position(), node().world_position()) <= kEarshot;
}

// All types flash and show the number. The hit points of a turret that is no decoy start at 0 and
// are held there by the clamp, and its life_timer is not touched, so its life stays the same.
void Turret1::dmg_event(int m_damage) {
  if (!_pM.running()) return;
  run(SwitchColor());
  current_hp = std::max(0.f, current_hp - static_cast<float>(m_damage));
  if (_pM.game.save().statusOn) {
    _pM.floating_text().show(FloatingStyle::player_damage, node().world_position(), m_damage);
  }
}

Routine Turret1::SwitchColor() {
  figure_.tint = kRed;
  // Waits in real time, so the length of the flash does not follow the game's clock.
  co_await real_seconds(0.1f);
  figure_.tint = kWhite;
}

// A monster that touches the turret is told to explode, whatever the turret's type. An enemy
// bullet comes back through AttackAggroTurret, which calls dmg_event and then sets off the
// bullet's impact.
void Turret1::on_trigger_enter(Body& other) {
  if (EnemyMonster* monster = monster_of(other)) return monster->explode_on_contact();
  if (other.tag() != Tag::kEnemyBullet) return;
  if (Bullet_e* bullet = other.node().get<Bullet_e>()) bullet->AttackAggroTurret(*this);
}

}  // namespace dz
