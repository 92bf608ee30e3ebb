#pragma once

#include "engine/scene/node.h"

namespace dz {

/// An orthographic camera at its node's place in the world. It follows a target, stays inside an area, and shakes.
class Camera : public Component {
 public:
  using Component::Component;

  /// Half the height of the view, in world units.
  float orthographic_size = 11;
  Ref<Node> follow;
  /// Roughly the seconds it takes to catch up with its target; 0 for at once.
  float damping = 0;
  /// The view stays inside; where it is too large to, it is centred.
  std::optional<Rect> confiner;
  /// The strength of the shake.
  float amplitude_gain = 0;

  /// What is in view, without the shake.
  Rect view() const;
  /// (0, 0) at the lower left corner of the view and (1, 1) at the upper right.
  Vec2 world_to_viewport(Vec2 world) const;
  Vec2 screen_to_world(Vec2 screen) const;
  Vec2 world_to_screen(Vec2 world) const;
  /// From the world to the screen, with the shake.
  Transform to_screen() const;

  /// Jumps to its target.
  void snap() { move(1); }
  void late_update(float dt) override;

 private:
  void move(float share);
};

}  // namespace dz
