/*
 * Turns a finger's place on the pad into an input of length 1 at most and moves the handle to
 * match. A press is handled as a drag at once, so a touch that never moves still steers. Snapping
 * is applied when the axes are read, so the stored input and the handle stay smooth.
 */
#include "presentation/behaviours/drag_joystick.h"

namespace dz {
namespace {

/// Half the width of each of the eight ways, in degrees.
constexpr float kHalfSector = 22.5f;

}  // namespace

DragJoystick::DragJoystick(Node& node)
    : Chained(node), background(add<Box>()), handle(background.add<Box>().at(kCentre)) {
  blocks();
}

float DragJoystick::Horizontal() const {
  // Within 22.5 degrees of straight up or down the stick counts as vertical, and x reads 0.
  return snapX ? snapped(input.x, std::abs(degrees_from_up() - 90) > 90 - kHalfSector) : input.x;
}

float DragJoystick::Vertical() const {
  return snapY ? snapped(input.y, std::abs(degrees_from_up() - 90) < kHalfSector) : input.y;
}

// Swapping x and y measures from up instead of from the right; the absolute value folds left onto
// right, giving 0 to 180.
float DragJoystick::degrees_from_up() const { return std::abs(angle_of({input.y, input.x})); }

float DragJoystick::snapped(float value, bool along_other_axis) const {
  // Zero is tested first because `copysign` would turn it into 1.
  if (value == 0 || (axisOptions == AxisOptions::both && along_other_axis)) return 0;
  return std::copysign(1.f, value);
}

Vec2 DragJoystick::ScreenPointToAnchoredPosition(Vec2 screenPosition) const {
  const Rect baseRect = screen_rect();
  if (baseRect.size().x <= 0 || baseRect.size().y <= 0) return {0, 0};
  return ((screenPosition - baseRect.centre()) / baseRect.size() - background.layout().anchor.value_or(kCentre)) *
         extent();
}

void DragJoystick::FormatInput() {
  if (axisOptions == AxisOptions::horizontal) input.y = 0;
  if (axisOptions == AxisOptions::vertical) input.x = 0;
}

void DragJoystick::press(Vec2 point) {
  if (fisherAnim) fisherAnim->set_bool("isControl", true);
  drag(point);
}

void DragJoystick::drag(Vec2 point) {
  const Vec2 radius = background.extent() / 2.f;
  if (radius.x <= 0 || radius.y <= 0) return;
  input = (point - background.node().position()) / radius;
  // Comes before the length is taken, so a locked axis adds nothing to the reach.
  FormatInput();
  const float reach = length(input);
  // Inside the circle the input is kept; outside it is cut to length 1, so {3, 4} becomes {0.6,
  // 0.8}.
  input = reach <= deadZone ? Vec2{0, 0} : input / std::max(reach, 1.f);
  handle.node().set_position(handle.home() + radius * input * handleRange);
}

void DragJoystick::release(bool /*tap*/) {
  input = {0, 0};
  handle.node().set_position(handle.home());
  if (fisherAnim) fisherAnim->set_bool("isControl", false);
}

}  // namespace dz
