#pragma once

#include "engine/scene/node.h"

namespace dz {

/// Hides its node when the pointer goes down anywhere.
class OnClickDownHide : public Component {
 public:
  using Component::Component;
  void update(float dt) override;
};

/// Moves its node to and fro between x = -3 and x = 3.
class DemoMover : public Component {
 public:
  using Component::Component;
  void update(float dt) override;

  float speed = 1;
  Vec2 direction{-1, 0};
};

/// Makes gravity follow the tilt of the device.
class gyro_rigidbody2d : public Component {
 public:
  using Component::Component;
  void update(float dt) override;
};

}  // namespace dz
