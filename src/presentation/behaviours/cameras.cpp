/*
 * Shakes a camera for a time, steps its size to a target, and lets the player pan and zoom it. In
 * `PanZoom` a frame first handles a pinch or a drag, then the wheel, and last pulls the rig back
 * inside the bounds, so that this correction sees the final position and size. Panning moves the
 * rig, while recentring moves the camera within it.
 */
#include "presentation/behaviours/cameras.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace dz {
namespace {

constexpr float kZoomStep = 0.1f;
constexpr float kZoomPerPinchedPixel = 0.01f;
/// What is left each frame of the camera's distance from its rig.
constexpr float kRecentring = 0.89f;
constexpr float kShrinkStep = 0.06f;
// With `kShrinkStep` this limits one shrink to 63 * 0.06 = 3.78 units of size.
constexpr int kShrinkSteps = 63;

/// Unlike `std::clamp`, it allows `low` to be above `high`.
float confine(float value, float low, float high) { return value < low ? low : std::min(value, high); }

}  // namespace

CameraShake::CameraShake(Node& node, Camera& camera) : Component(node), virtualCamera(camera) {
  // Makes this instance the one that `Instance` finds.
  scene().provide(*this);
}

CameraShake& CameraShake::Instance(const Scene& scene) {
  CameraShake* instance = scene.find<CameraShake>();
  if (!instance) throw std::logic_error("the scene has no CameraShake");
  return *instance;
}

void CameraShake::ShakeCamera(float m_intensity, float m_time) {
  virtualCamera.amplitude_gain = m_intensity;
  shakeTimer = m_time;
}

void CameraShake::update(float dt) {
  if (shakeTimer <= 0) return;
  shakeTimer -= dt;
  // The gain is cleared once, as the timer runs out; after that the early return leaves it alone.
  if (shakeTimer <= 0) virtualCamera.amplitude_gain = 0;
}

void CameraZoom::SetOrthoSize(float targetF) {
  orthoSize = targetF;
  orthoFlag = true;
}

void CameraZoom::update(float /*dt*/) {
  if (!orthoFlag) return;
  const float gap = orthoSize - myCam.orthographic_size;
  // Stopping within one step keeps the size from swinging about the target. From 14.0 towards
  // 14.25 it goes to 14.1 and 14.2, then stops, as the gap of 0.05 is below a step.
  orthoFlag = std::abs(gap) > kZoomStep;
  if (orthoFlag) myCam.orthographic_size += std::copysign(kZoomStep, gap);
}

Vec2 PanZoom::half_view() const {
  const Vec2 screen = scene().screen().size;
  // The size is half the height of the view, and the aspect ratio gives the width: size 9 on a
  // 1920 by 1080 screen gives {16, 9}.
  return Vec2{screen.x / screen.y, 1} * mainCamera.orthographic_size;
}

bool PanZoom::view_fits() const {
  const Vec2 spare = cameraBounds.size() - half_view() * 2.f;
  return spare.x >= 0 && spare.y >= 0;
}

void PanZoom::update(float /*dt*/) {
  if (fixCamFlag || guideMode) return;
  const Input& input = scene().input();
  const Vec2 pointer = mainCamera.screen_to_world(input.pointer());
  if (input.pointer_pressed()) touchStart = pointer;

  if (input.touches().size() == 2) {
    pinch();
  } else if (input.pointer_held() && mainCamera.orthographic_size < fixedOrtho) {
    // After a pinch nothing is held, so the remaining finger takes hold where it is and the view
    // does not jump.
    if (!touchStart) touchStart = pointer;
    if (!view_fits()) return;
    // Shifts the rig by the gap between the held point and the pointer, which brings that point
    // back under the pointer.
    node().set_world_position(node().world_position() + *touchStart - pointer);
  } else if (input.pointer_held()) {
    mainCamera.node().set_position(mainCamera.node().position() * kRecentring);
  }
  // Even a wheel of 0 passes through the clamp in `zoom`, so a changed limit takes effect without
  // input.
  zoom(input.wheel());
  keep_inside();
}

void PanZoom::pinch() {
  const Touch& first = scene().input().touches()[0];
  const Touch& second = scene().input().touches()[1];
  // Positive when the fingers move apart. From 200 to 230 pixels the spread is 30, which takes 0.3
  // off the size.
  const float spread = distance(first.position, second.position) - distance(first.previous, second.previous);
  zoom(spread * kZoomPerPinchedPixel);
  touchStart.reset();
}

void PanZoom::zoom(float increment) {
  if (increment < 0) {
    // Zooming out also draws the camera sideways towards its rig, and goes no further once the
    // view exceeds the bounds.
    mainCamera.node().set_position(mainCamera.node().position() * Vec2{kRecentring, 1});
    if (!view_fits()) return;
  }
  mainCamera.orthographic_size = confine(mainCamera.orthographic_size - increment, zoomOutMin, zoomOutMax);
}

void PanZoom::keep_inside() {
  const Vec2 half = half_view();
  const Vec2 room = cameraBounds.size();
  if (room.x < half.x || room.y < 2 * half.y) return;
  const Vec2 low = cameraBounds.min + half;
  const Vec2 high = cameraBounds.max - half;
  const Vec2 position = node().world_position();
  // `low` and `high` predate the shrink, so here `low.x` is above `high.x`, a case that `confine`
  // accepts.
  if (room.x < 2 * half.x) shrink_to_fit();
  node().set_world_position({confine(position.x, low.x, high.x), confine(position.y, low.y, high.y)});
}

void PanZoom::shrink_to_fit() {
  log_info("Shake?");
  for (int step = 0; step < kShrinkSteps && !view_fits(); ++step) mainCamera.orthographic_size -= kShrinkStep;
  // The size that fits becomes the new limit, so later zooming out cannot undo the shrink.
  if (view_fits()) zoomOutMax = mainCamera.orthographic_size;
}

}  // namespace dz
