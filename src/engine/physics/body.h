#pragma once

#include "engine/scene/node.h"

class b2Body;

namespace dz {

enum class Motion {
  /// Goes wherever its node goes.
  attached,
  /// Moves its node, by its velocity or by `move_position`; if solid, it is pushed by others.
  dynamic,
  /// Goes wherever its node goes, and nothing pushes it.
  fixed,
};

struct BodyDef {
  /// 0 to 15. Two bodies meet only if `Physics::let_meet` joined their layers.
  int layer = 0;
  Motion motion = Motion::attached;
  /// A circle, unless `box` is given; with neither it touches nothing. Shapes follow the node's scale and rotation.
  float radius = 0;
  Vec2 box{0, 0};
  /// The middle of the shape, in the node's space. Not for dynamic bodies.
  Vec2 offset{0, 0};
  /// Two solid bodies push each other; any other pair overlaps and reports trigger contacts.
  bool solid = false;
  bool reports_stay = false;
  float mass = 1;
  float gravity_scale = 0;
};

/// A rigid body and its collider. Contacts go to every component of its node. A node may carry several bodies, at
/// most one of them dynamic.
class Body : public Component {
 public:
  Body(Node& node, const BodyDef& def);
  ~Body() override;

  /// Both return to zero when the node is deactivated. Degrees a second for the second.
  Vec2 velocity{0, 0};
  float angular_velocity = 0;

  void add_impulse(Vec2 impulse) { velocity += impulse / def_.mass; }
  /// Travels to `target` during the next step, in place of its velocity.
  void move_position(Vec2 target) { target_ = target; }

  /// The collider's switch. Switching it off and on makes everything inside enter again.
  void set_colliding(bool colliding);
  bool colliding() const { return colliding_; }

  int layer() const { return def_.layer; }
  Motion motion() const { return def_.motion; }
  std::string_view tag() const { return node().tag; }
  float radius() const { return def_.radius; }
  void set_radius(float radius);

  void on_enable() override;
  void on_disable() override;

 private:
  friend class Physics;
  void leave_world();
  void follow_node();
  void fit_shape(Vec2 scale);
  void before_step(Vec2 gravity);
  void after_step();

  BodyDef def_;
  b2Body* body_ = nullptr;
  std::optional<Vec2> target_;
  Vec2 position_{0, 0};
  Vec2 step_velocity_{0, 0};
  Vec2 fitted_scale_{-1, -1};
  int place_ = -1;
  uint32_t switch_offs_ = 0;
  bool colliding_ = true;
  bool in_world_ = false;
};

}  // namespace dz
