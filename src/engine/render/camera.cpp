/*
 * Maps between world and screen through a view rectangle centred on the node, and moves that node
 * in the late update. The shake enters only the drawing transform, so the view, the point
 * conversions and the confiner work from the steady position.
 */
#include "engine/render/camera.h"

#include "engine/scene/scene.h"

namespace dz {
namespace {

/// How far an amplitude gain of 1 throws the view, as a share of its half height.
constexpr float kShakeReach = 0.0022f;

// An area smaller than the view centres it, which also keeps the bounds of std::clamp in order.
// With half 5, the area 0 to 20 turns a centre of 2 into 5, and 0 to 8 gives 4.
float confine(float centre, float half, float low, float high) {
  return high - low < 2 * half ? (low + high) / 2 : std::clamp(centre, low + half, high - half);
}

}  // namespace

Rect Camera::view() const {
  const Vec2 screen = scene().screen().size;
  return Rect::around(node().world_position(), Vec2{screen.x / screen.y, 1} * (2 * orthographic_size));
}

Vec2 Camera::world_to_viewport(Vec2 world) const {
  const Rect seen = view();
  return (world - seen.min) / seen.size();
}

Vec2 Camera::screen_to_world(Vec2 screen) const {
  const Rect seen = view();
  return seen.min + seen.size() * screen / scene().screen().size;
}

Vec2 Camera::world_to_screen(Vec2 world) const { return world_to_viewport(world) * scene().screen().size; }

Transform Camera::to_screen() const {
  const auto time = static_cast<float>(std::fmod(scene().time().now, 1000));
  const Vec2 noise{std::sin(time * 83) + std::sin(time * 47) / 2, std::sin(time * 71 + 1) + std::sin(time * 59) / 2};
  const Vec2 corner = view().min + noise * (amplitude_gain * kShakeReach * orthographic_size);
  const float pixels = scene().screen().size.y / (2 * orthographic_size);
  return {{pixels, 0}, {0, pixels}, -corner * pixels};
}

// Exponential easing closes the same share of a gap whatever the frame rate: with damping 1, one
// second covers about 98% of it.
void Camera::late_update(float dt) { move(damping > 0 ? 1 - std::exp(-4 * dt / damping) : 1); }

void Camera::move(float share) {
  if (!follow && !confiner) return;
  Vec2 centre = node().world_position();
  if (follow) centre = mix(centre, follow->drawn_position(), share);
  if (confiner) {
    const Vec2 half = view().size() * 0.5f;
    centre = {confine(centre.x, half.x, confiner->min.x, confiner->max.x),
              confine(centre.y, half.y, confiner->min.y, confiner->max.y)};
  }
  node().set_world_position(centre);
}

}  // namespace dz
