/*
 * Flies a craft that leaves the robot's backpack, attacks the robot's nearest enemy and docks
 * again. `update` picks `targetMonster`, fills `interceptor_timer` and sets or clears
 * `target_r_pos`, the point to circle; `fixed_update` reads these to steer the body.
 * `init_interceptor` has to come first, since `update` reads the live data through the pointer it
 * stores.
 */
#include "battle/actors/interceptor1.h"

#include "battle/actors/arsenal.h"
#include "battle/actors/combat.h"
#include "battle/actors/flourishes.h"
#include "battle/actors/player1.h"
#include "battle/actors/robot_looks.h"
#include "battle/layers.h"
#include "engine/physics/body.h"
#include "engine/render/lines.h"

namespace dz {
namespace {

constexpr float kMoveSpeed = 8.6f;
/// Degrees a second while it circles, and while it makes straight for something.
constexpr float kCirclingTurn = 300;
constexpr float kDirectTurn = 600;
constexpr float kOverclockFactor = 1.8f;
constexpr float kSightRange = 10;
constexpr float kFiringRange = 5;
constexpr float kDockingRange = 0.3f;
constexpr float kShotSpeed = 15;

Vec2 dock_of(const Player1& robot) { return robot.looks().mount(Mount::kBackpack).world_position(); }
float haste_of(const Player1& robot) { return robot.overclock_time > 0 ? kOverclockFactor : 1; }

// Covers a square and not a circle: a reach of 2 can land about 2.8 units away, in a corner.
Vec2 scatter(Random& random, float reach) {
  const float x = random.real(-reach, reach);
  return {x, random.real(-reach, reach)};
}

}  // namespace

Interceptor1::Interceptor1(Node& node, PlayManager& play)
    : Component(node),
      _pM(play),
      rb(node.add<Body>(BodyDef{.motion = Motion::dynamic})),
      sprite_tr(node.add_child("craft")) {
  node.sorting = Depth::kShots;
  sprite_tr.add<Trail>(Glow::kBlue.with_alpha(0.5f), 0.14f, 0.25f);
  add_sprite(sprite_tr, "interceptor", {0, 0}, 1.15f);
}

void Interceptor1::init_interceptor(ChipsetLiveData& m_cd, const Player1& robot) {
  Random& random = _pM.game.random();
  // Keeps the address, so `m_cd` must outlive its use by this craft.
  chipset_live_data = &m_cd;
  targetMonster = nullptr;
  target_r_pos.reset();
  node().set_world_position(dock_of(robot));
  // The random offset, turn and speed keep several craft from flying as one.
  zero_point = scatter(random, 0.5f);
  r_ro_speed = random.real(-30, 30);
  r_speed = random.real(-0.9f, 0.9f);
}

void Interceptor1::update(float dt) {
  Player1* robot = _pM._player1.get();
  if (!robot || !_pM.running()) return;
  node().material = robot->overclock_time > 0 ? &overclocked() : nullptr;

  const Vec2 position = node().world_position();
  if (target_gone(targetMonster) || distance(position, robot->position()) <= chipset_live_data->atk_range + 4) {
    targetMonster = nullptr;
  }
  if (!targetMonster && robot->m_nearestEnemy &&
      distance(robot->m_nearestEnemy->position(), robot->position() + zero_point) <= kSightRange) {
    target_r_pos.reset();
    targetMonster = robot->m_nearestEnemy;
  }

  // Fills 1.8 times as fast in overclock, and also without a target, so a craft can meet its next
  // monster already loaded.
  interceptor_timer += dt * haste_of(*robot);
  const bool loaded = interceptor_timer >= chipset_live_data->chipset_target_timer;
  // With the circling point cleared, a loaded craft heads straight for the monster until it is
  // near enough to fire.
  if (loaded || !targetMonster) target_r_pos.reset();
  if (!targetMonster) return;
  if (loaded) {
    if (distance(position, targetMonster->position()) < kFiringRange) fireBullet(*robot);
  } else if (!target_r_pos) {
    target_r_pos = targetMonster->position() + scatter(_pM.game.random(), 2);
  }
}

void Interceptor1::fixed_update(float /*dt*/) {
  const Player1* robot = _pM._player1.get();
  if (!robot) return;
  const Vec2 position = node().world_position();
  const Vec2 dock = dock_of(*robot);
  const bool docked = !target_r_pos && !targetMonster && distance(position, dock) <= kDockingRange;
  // Hides the craft alone; the node stays active, so it can set out again.
  sprite_tr.set_active(!docked);
  if (docked) {
    rb.velocity = {0, 0};
    rb.angular_velocity = 0;
    return node().set_world_position(dock);
  }

  const Vec2 goal = target_r_pos.value_or(targetMonster ? targetMonster->position() : dock + zero_point);
  const Vec2 facing = node().right();
  const float turn = target_r_pos ? (r_ro_speed + kCirclingTurn) * haste_of(*robot) : kDirectTurn;
  // The cross product is the sine of the angle between goal and heading, so the turn eases off as
  // they align. Facing (1, 0) with the goal at (0, 1) it is -1, and the minus sign makes the turn
  // counterclockwise, toward the goal.
  rb.angular_velocity = -turn * cross(normalized(goal - position), facing);
  // Flies along its own heading, not at the goal, which bends its path into curves.
  rb.velocity = facing * ((kMoveSpeed + r_speed) * haste_of(*robot));
}

void Interceptor1::fireBullet(Player1& robot) {
  // Unloads the craft, so the next `update` can pick a new circling point. `targetMonster` must be
  // set, which `update` checks before the call.
  interceptor_timer = 0;
  const Vec2 from = node().world_position();
  const float angle = angle_of(targetMonster->position() - from);
  _pM.arsenal().shoot({.kind = ShotKind::kInterceptor, .from = from, .angle = angle, .speed = kShotSpeed},
                      *chipset_live_data, &robot);
  _pM.arsenal().get_pbullet_m(ShotKind::kInterceptor, from, angle);
}

}  // namespace dz
