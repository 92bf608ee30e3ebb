/*
 * Turns a finger's offset from a centre into a push at most 1 long, and draws the pad and knob
 * from that same state. A press sets the centre, drags measure from it, and recentre clears the
 * hold.
 */
#include "engine/ui/joystick.h"

namespace dz {
namespace {

constexpr float kDeadZone = 0.06f;
constexpr float kRestHeight = 250;

}  // namespace

Joystick::Joystick(Node& node, const Sprite* pad, const Sprite* knob) : Chained(node), pad_(pad), knob_(knob) {
  blocks_ = true;
}

Vec2 Joystick::value() const { return length(push_) > kDeadZone ? push_ : Vec2{0, 0}; }

// Puts the pad 250 above the bottom edge but never above the middle: a height of 900 gives y -200,
// one of 400 gives 0.
Vec2 Joystick::rest() const { return {0, std::min(kRestHeight - extent().y / 2, 0.f)}; }

Vec2 Joystick::screen_point(Vec2 push) const { return node().world_transform().point(rest() + push * kReach); }

void Joystick::recentre() {
  held_ = false;
  push_ = {0, 0};
}

void Joystick::on_disable() {
  recentre();
  Widget::on_disable();
}

void Joystick::press(Vec2 point) {
  held_ = true;
  centre_ = mode == Mode::floating ? point : rest();
  drag(point);
}

void Joystick::drag(Vec2 point) {
  if (!held_) return press(point);
  // A finger 45 away gives 0.5, and one 180 away is cut to 1.
  push_ = move_towards({0, 0}, (point - centre_) / kReach, 1);
}

void Joystick::draw(Canvas& canvas, const DrawState& state) {
  if (!pad_ || !knob_) return;
  const Vec2 centre = held_ ? centre_ : rest();
  const Paint paint = state.paint(kWhite.with_alpha(pad_alpha * (held_ ? 1 : 0.55f)));
  canvas.sprite(*pad_, state.transform * Transform{.origin = centre}, paint);
  canvas.sprite(*knob_, state.transform * Transform{.origin = centre + push_ * kReach}, paint);
}

}  // namespace dz
