/*
 * Turns a dial with the finger and gears an hour hand to it. `press` and `drag` just record where
 * the finger is; `update` then turns the dial and the hand, and `release` tests both against the
 * target. The hand's value is kept unwrapped, so it can be compared across turns, and is wrapped
 * only for display or testing.
 */
#include "presentation/behaviours/dials.h"

#include "engine/core/log.h"
#include "engine/text/format.h"

namespace dz {
namespace {

/// A change this large is the angle passing through 0, not a turn.
constexpr float kWrap = 300;
// A full turn of the dial moves the hand by 360 / 12 = 30 degrees, one hour.
constexpr float kGearing = 12;
constexpr float kDegreesPerHour = 30;
constexpr float kHurriedSpeed = 2.5f;

// Rounding down also brings negative angles into range: -30 becomes 330.
float within_a_turn(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

bool on_target(float angle, float target, float tolerance) {
  // With a target of 0 and a tolerance of 10, an angle of 4 passes the first test and 355 the
  // second.
  return std::abs(within_a_turn(angle) - target) < tolerance || within_a_turn(angle) > 360 - (target + tolerance);
}

}  // namespace

RotateObjectTowards::RotateObjectTowards(Node& node, Node& hand)
    : Chained(node), hour_hand_value(hand.rotation()), hour_hand(hand) {
  blocks();
}

float RotateObjectTowards::pointer_angle() const {
  return angle_of(pointer_ - (node().world_position() + click_distance_pos));
}

void RotateObjectTowards::press(Vec2 point) {
  pressed = true;
  drag(point);
  // Needs the `pointer_` that `drag` has just stored.
  min_start_bojung = pointer_angle() - node().rotation();
}

void RotateObjectTowards::drag(Vec2 point) { pointer_ = node().world_transform().point(point); }

void RotateObjectTowards::update(float /*dt*/) {
  if (!pressed) return;
  const float angle = within_a_turn(pointer_angle() - min_start_bojung);
  const float change = angle - within_a_turn(node().rotation());
  node().set_rotation(angle);
  // Going from 350 to 5 gives a change of -345, which the hand skips while the dial still turns.
  // Otherwise the hand moves against the sign of the change: 60 degrees take 5 off.
  if (std::abs(change) < kWrap) hour_hand_value -= change / kGearing;
  if (hour_hand) hour_hand->set_rotation(within_a_turn(hour_hand_value));
}

void RotateObjectTowards::release(bool /*tap*/) {
  let_go(10, 15);
  log_info(format("targetevent invoke!2:{0}", within_a_turn(node().rotation())));
}

void RotateObjectTowards::let_go(float dial_tolerance, float hand_tolerance) {
  pressed = false;
  click_distance_pos = {0, 0};
  if (!on_target(node().rotation(), target_ro, dial_tolerance)) return;
  if (!on_target(hour_hand_value, target_ro, hand_tolerance)) return;
  log_info("targetevent invoke!");
  targetEvent.invoke();
}

void RotateObjectTowards2::press(Vec2 point) {
  RotateObjectTowards::press(point);
  start_hour_hand_value = hour_hand_value;
}

void RotateObjectTowards2::release(bool /*tap*/) { let_go(5, 5); }

void RotateObjectTowards2::update(float dt) {
  const float before_hour_hand_value = hour_hand_value;
  // The base class moves the hand, so the value before it must be taken first to tell the
  // direction.
  RotateObjectTowards::update(dt);
  if (light_anim) light_anim->speed = hour_hand_value < before_hour_hand_value ? kHurriedSpeed : 1;

  const float travel = hour_hand_value - start_hour_hand_value;
  if (!pressed || std::abs(travel) < kDegreesPerHour) return;
  // Counting restarts from the current value, not from the full hour: going from 90 to 59 fires
  // once, and the next hour counts from 59.
  start_hour_hand_value = hour_hand_value;
  (travel < 0 ? hour_later_event : hour_ago_event).invoke();
}

}  // namespace dz
