/*
 * Small behaviours that act on the scene's input or move a node by themselves each frame.
 */
#include "presentation/behaviours/toys.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace dz {

void OnClickDownHide::update(float /*dt*/) {
  if (scene().input().pointer_pressed()) node().hide();
}

void DemoMover::update(float dt) {
  constexpr float kReach = 3;
  const Vec2 position = node().world_position();
  // The turn comes in the frame after the limit is passed, so the node overshoots by up to one
  // step.
  if (position.x > kReach) direction = {-1, 0};
  if (position.x < -kReach) direction = {1, 0};
  node().set_world_position(position + direction * dt * speed);
}

void gyro_rigidbody2d::update(float /*dt*/) { scene().physics().gravity = scene().input().accelerometer; }

}  // namespace dz
