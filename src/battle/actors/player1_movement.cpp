/*
 * Turns input into the robot's movement and applies stun, slow, speed fields and suction to it.
 * update runs down the timers and stores a direction, and fixed_update uses that direction to move
 * the body, so the two share movement and the timers. Speed is cached in move_speed and has to be
 * set again when a field or a stat changes.
 */
#include "battle/actors/player1_movement.h"

#include "battle/actors/areas.h"
#include "battle/actors/player1.h"
#include "battle/actors/robot_looks.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "engine/motion/animator.h"
#include "engine/ui/joystick.h"
#include "services/ab_values.h"

namespace dz {
namespace {

/// The share of the way to a suction field's middle that the robot is pulled in each physics step.
constexpr float kVacuumPull = 0.036f;

}  // namespace

Player1Movement::Player1Movement(Node& node, PlayManager& play, Player1& robot)
    : Component(node),
      _pM(play),
      _p1(robot),
      rb(node.add<Body>(
          BodyDef{.layer = Layer::kRobotFeet, .motion = Motion::dynamic, .radius = 0.5f, .solid = true})) {}

void Player1Movement::set_move_speed() {
  move_speed = move_speed_for(_p1.get_movespeed(), _pM.game.ab.ab_robot_add_move_speed);
}

void Player1Movement::set_slow(float amount) {
  if (slow_timer <= 0) slow_timer = amount;
}

// Since a running stun is kept, a heavy hit of 0.333 s that lands during a plain 0.077 s stun adds
// nothing, and a stream of hits cannot keep restarting it.
void Player1Movement::set_stun(float amount) {
  if (stun_timer <= 0) stun_timer = amount;
}

// The list must change before set_move_speed, which reaches field_bonus through get_movespeed and
// sums the fields held at that moment.
void Player1Movement::insert_moving_field_data(HealingField& field) {
  belong_moving_fields.add(field);
  _p1.looks().show(Aura::moving_field, true);
  set_move_speed();
}

void Player1Movement::remove_moving_field_data(const HealingField& field) {
  belong_moving_fields.remove(field);
  // The aura stays on while another field still holds the robot.
  _p1.looks().show(Aura::moving_field, !belong_moving_fields.empty());
  set_move_speed();
}

float Player1Movement::field_bonus() const {
  float bonus = 0;
  for (const HealingField& field : belong_moving_fields) bonus += field.healing_value;
  return bonus;
}

// The frame of release gives no movement. Keys count only while no pointer is held, and a held
// pointer counts only when the joystick has it.
Vec2 Player1Movement::read_input() const {
  const Input& input = scene().input();
  if (input.pointer_released()) return {0, 0};
  if (!input.pointer_held()) return input.axes();
  return _pM.joystick().on_joystick_flag() ? _pM.joystick().value() : Vec2{0, 0};
}

void Player1Movement::update(float dt) {
  if (_pM.pause_flag || clear_flag || !alive) return;
  if (stun_timer > 0) {
    stun_timer -= dt;
    // Slow does not run down during a stun, and movement keeps its last value, which is why
    // fixed_update tests the stun itself.
    return;
  }
  RobotLooks& looks = _p1.looks();
  looks.show(Aura::slow, slow_timer > 0);
  if (slow_timer > 0) slow_timer -= dt;

  // Normalizing removes the strength of the tilt: (0.3, 0.4) becomes (0.6, 0.8), so a slight push
  // walks at full speed.
  movement = normalized(read_input());
  looks.body().set_bool("walking", movement != Vec2{0, 0});
  looks.face(movement.x);
}

void Player1Movement::fixed_update(float dt) {
  move_flag = false;
  if (_pM.pause_flag || stun_timer > 0 || clear_flag) return _p1.looks().body().set_bool("walking", false);
  if (!alive) return;

  Vec2 position = node().world_position();
  // The pull acts on a standing robot too and weakens as it nears the middle: 0.36 units from 10
  // away, 0.18 from 5.
  if (vacuum_tr && vacuum_tr->active_in_hierarchy()) position = mix(position, vacuum_tr->world_position(), kVacuumPull);
  move_flag = movement != Vec2{0, 0};
  rb.move_position(position + movement * (move_speed * dt * (slow_timer > 0 ? 0.5f : 1)));
}

}  // namespace dz
