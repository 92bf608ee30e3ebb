/*
 * Builds a drone's hovering figure and runs what the drone does in battle. `init_drone` places it
 * and loads its live data; after that `update` makes it trail the robot and either steers the beam
 * or counts `drone_timer` up to `act`, which heals, drops a medikit or shoots. Orbiting drones
 * hand their data to the robot's rings in `init_drone` and skip the work in `update`. `face` sets
 * `aim_x_` and `aiming_`, which overrule the heading from `follow_robot` for a short while.
 */
#include "battle/actors/drone1.h"

#include "battle/actors/arsenal.h"
#include "battle/actors/beam.h"
#include "battle/actors/combat.h"
#include "battle/actors/flourishes.h"
#include "battle/actors/player1.h"
#include "battle/actors/robot_health.h"
#include "battle/actors/robot_looks.h"
#include "battle/actors/robot_weapons.h"
#include "battle/flow/pickups.h"
#include "battle/layers.h"
#include "data/equipment_values.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"

namespace dz {
namespace {

using namespace DRONE_ID;

// Indexed by slot without a check, so `m_index` must be 0, 1 or 2.
constexpr Vec2 kPlaces[] = {{-1.6f, 1}, {1.6f, 1.1f}, {-0.7f, 2.3f}};
// A rate per second: in a frame of 0.02 s a companion covers 3% of the gap that is left, so it
// slows as it nears its place.
constexpr float kFollowSpeed = 1.5f;
constexpr float kShotSpeed = 15;
constexpr float kMuzzleReach = 0.45f;
constexpr int kMostMedikits = 20;
/// The beam passes over a monster with this many hit points or more.
constexpr int kBeamLimit = 99999;

const AnimatorController& drone_controller() {
  // The ambient tracks end on their first value, or after two whole turns for the spin, so the 1.2
  // s loop has no jump. The root rises by 0.12 while the shadow sinks by 0.12, which keeps the
  // shadow level.
  static const AnimatorController controller{
      .states = {{.name = "hover", .loop = true},
                 {.name = "kick",
                  .length = 0.2f,
                  .next = "hover",
                  .tracks = {{"body", Track::x, {{0, -0.14f}, {1, 0}}}, {"body", Track::scale, {{0, 1.15f}, {1, 1}}}}}},
      .transitions = {{.to = "kick", .trigger = "atk"}},
      .ambient = {.length = 1.2f,
                  .tracks = {{"", Track::y, {{0, -0.06f}, {0.5f, 0.06f}, {1, -0.06f}}},
                             {"shadow", Track::y, {{0, 0}, {0.5f, -0.12f}, {1, 0}}},
                             {"spin", Track::spin, {{0, 0}, {1, -720}}},
                             {"glow", Track::scale, {{0, 0.92f}, {0.5f, 1.1f}, {1, 0.92f}}},
                             {"arm_b", Track::rotation, {{0, -12}, {0.5f, 12}, {1, -12}}},
                             {"tail",
                              Track::scale_y,
                              {{0, 1}, {0.17f, 1.3f}, {0.33f, 1}, {0.5f, 1.3f}, {0.67f, 1}, {0.83f, 1.3f}, {1, 1}}},
                             {"wing_a",
                              Track::scale_x,
                              {{0, 1}, {0.17f, 0.6f}, {0.33f, 1}, {0.5f, 0.6f}, {0.67f, 1}, {0.83f, 0.6f}, {1, 1}}},
                             {"wing_b",
                              Track::scale_x,
                              {{0, 1}, {0.17f, 0.6f}, {0.33f, 1}, {0.5f, 0.6f}, {0.67f, 1}, {0.83f, 0.6f}, {1, 1}}}}}};
  return controller;
}

}  // namespace

Node& add_drone_figure(Node& parent, int drone_id) {
  Node& figure = parent.add_child("figure");
  add_rig(figure, parent.scene().art().sprite("drone_", drone_id));
  figure.add<Animator>(drone_controller());
  return figure;
}

void follow_robot(Node& companion, Node& figure, const Player1& robot, Vec2 place, float near, float dt) {
  const Vec2 goal = robot.position() + robot.looks().facing(place);
  const Vec2 before = companion.position();
  // The clamp stops a long frame from carrying the companion past its goal.
  companion.set_position(mix(before, goal, clamp01(kFollowSpeed * dt)));
  // Close to the goal the two x values can be nearly equal and would flip the figure to and fro,
  // so there the robot's facing decides.
  const bool left = distance(companion.position(), goal) <= near ? robot.faces_left() : goal.x < before.x;
  figure.set_scale({left ? -1 : 1, 1});
}

Drone1::Drone1(Node& node, PlayManager& play, int id)
    : Component(node),
      _pM(play),
      drone_index(id),
      figure_(add_drone_figure(node, id)),
      animator_(*figure_.get<Animator>()),
      spell_effect_obj(node.add_child("spell", false)) {
  node.sorting = Depth::kShots;
  spell_effect_obj.add<Flash>(FlashStyle{"fx_ring", id == HEALER ? Glow::kPink : Glow::kGreen, 0.3f, 1.2f, 0.45f});
  figure_.set_active(!is_orbiting(id));
  // For the other drones `d_beam` stays null, and `update` tells the two ways of working apart by
  // that.
  if (id != BEAM) return;
  Node& lens = figure_.add_child("beam", false);
  lens.set_position({0.4f, 0});
  d_beam = &lens.add<Beam>("beam_line_violet", Glow::kViolet);
}

void Drone1::init_drone(Player1& m_p1, int m_index, int m_circle_index, int m_circle_cnt) {
  const DataSO& design = _pM.game.design();
  player1 = m_p1;
  place_ = kPlaces[m_index];
  node().set_position(m_p1.position() + place_);
  spell_effect_obj.hide();
  drone_timer = 0;
  chipset_live_data = drone_live_data(design, _pM.game.save(), drone_index);

  // The value is a percentage, so 25 is stored on the robot as 0.25.
  if (drone_index == DEF_BREAKER)
    m_p1.target_def_reduce = get_reduce_target_enemy_def(design, _pM.game.save(), drone_index) * 0.01f;
  if (is_orbiting(drone_index)) {
    m_p1.weapons().rings().setCircleDrone(drone_index, chipset_live_data, m_circle_index, m_circle_cnt);
  }
}

void Drone1::show_attack() {
  animator_.set_trigger("atk");
  spell_effect_obj.restart();
}

void Drone1::update(float dt) {
  // Stands before the early return, because `drive_beam`, which otherwise switches the beam off,
  // is not reached once the battle stops running.
  if (d_beam && !_pM.play_flag) d_beam->node().hide();
  if (!_pM.running() || !player1 || is_orbiting(drone_index)) return;
  follow_robot(node(), figure_, *player1, place_, 1, dt);

  if (d_beam) {
    drive_beam(dt);
  } else if (chipset_live_data.chipset_target_timer > 0) {
    drone_timer += dt;
    if (drone_timer >= chipset_live_data.chipset_target_timer) act();
  }
  // Comes after `follow_robot`, which has just set the scale by its own rule; while `aiming_`
  // lasts, this replaces it.
  aiming_ -= dt;
  if (aiming_ > 0) figure_.set_scale({aim_x_, 1});
}

void Drone1::act() {
  // Starts the count anew even if nothing comes of the act: with no target in range, or the
  // medikits at their limit, the drone waits out a whole interval before it tries again.
  drone_timer = 0;
  if (drone_index == MEDIKIT) return drop_medikit();
  if (drone_index != HEALER) return shoot();
  show_attack();
  // `atk_dmg` is read as a percentage here: 5 is passed on as 0.05.
  player1->health().healing_per(static_cast<float>(chipset_live_data.atk_dmg) * 0.01f);
}

void Drone1::face(Vec2 point) {
  aim_x_ = point.x < node().position().x ? -1 : 1;
  aiming_ = 0.4f;
}

void Drone1::shoot() {
  const Vec2 position = node().world_position();
  const Target target = nearest_monster(_pM, position, in_plain_sight);
  if (!target.monster) return;
  // Comes before the range check, so the drone turns to the nearest visible monster even when that
  // one is too far off to shoot.
  face(target.monster->position());
  if (target.distance >= chipset_live_data.atk_range) return;
  const float angle = angle_of(target.monster->position() - position);
  fireBullet(position + direction(angle) * kMuzzleReach, angle);
  animator_.set_trigger("atk");
}

void Drone1::fireBullet(Vec2 from, float angle) {
  Shot shot{
      .kind = ShotKind::kDrone, .impact = CHIPSET_ID::DEFUALT_GUN, .from = from, .angle = angle, .speed = kShotSpeed};
  // Kind and impact change together; a drone that matches neither test keeps `kDrone` with the
  // default gun's impact.
  if (drone_index == ICE_SHOOTER) shot.kind = shot.impact = CHIPSET_ID::TURRET_ICE;
  if (drone_index == HEADSHOT) shot.kind = shot.impact = ShotKind::kDroneSniper;

  Arsenal& arsenal = _pM.arsenal();
  if (drone_index != TRIPLE_SHOOTER) {
    arsenal.shoot(shot, chipset_live_data, player1.get());
    arsenal.get_pbullet_m(shot.kind, from, angle);
    return;
  }
  // An angle of 90 gives shots at 60, 90 and 120. This path makes no `get_pbullet_m` call.
  for (const float offset : {-30.f, 0.f, 30.f}) {
    shot.angle = angle + offset;
    arsenal.shoot(shot, chipset_live_data, player1.get());
  }
}

void Drone1::drop_medikit() {
  // Returns before `show_attack`, so a drone that drops nothing shows nothing.
  if (_pM.pickups().medikit_count() >= kMostMedikits) return;
  Node& medikit = _pM.pickups().get_medi_obj(_pM.game.save().drone_grade[drone_index] < kMaxGrade ? 0 : 1);
  medikit.set_world_position(node().world_position());
  scene().tweens().move_by(medikit, {0, -1}, {.time = 0.5f});
  show_attack();
}

void Drone1::drive_beam(float dt) {
  const Vec2 position = node().world_position();
  EnemyMonster* m_min_hp_Enemy = nullptr;
  for (EnemyMonster& monster : _pM.spawner().spawned_enemy) {
    // The bar starts at `kBeamLimit` and falls with each find in range, and a tie keeps the
    // earlier monster: with 50, 30 and 30 hit points, the first 30 is chosen.
    if (monster.current_hp >= (m_min_hp_Enemy ? m_min_hp_Enemy->current_hp : kBeamLimit)) continue;
    if (distance(monster.position(), position) <= chipset_live_data.atk_range) m_min_hp_Enemy = &monster;
  }
  const bool fires = m_min_hp_Enemy && m_min_hp_Enemy->collider_enabled();
  d_beam->node().set_active(fires);
  if (!fires) return;
  face(m_min_hp_Enemy->position());
  d_beam->ShootBeamInDir(*m_min_hp_Enemy, chipset_live_data, dt);
}

}  // namespace dz
