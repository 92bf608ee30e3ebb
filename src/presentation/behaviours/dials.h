#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/widget.h"
#include "presentation/behaviours/link_event.h"

namespace dz {

/// A dial that a finger turns, geared to an hour hand. It fires when let go with both near a target angle.
/// Angles are degrees from 0 to 360.
class RotateObjectTowards : public Chained<RotateObjectTowards> {
 public:
  RotateObjectTowards(Node& node, Node& hand);
  void update(float dt) override;

  LinkEvent targetEvent;
  float target_ro = 0;
  /// Moves the centre that the finger turns about, until the next release.
  Vec2 click_distance_pos{0, 0};

 protected:
  void press(Vec2 point) override;
  void drag(Vec2 point) override;
  bool follows_drags() const override { return true; }
  void release(bool tap) override;
  /// Lets go, and fires if the dial and the hand are within these many degrees of the target.
  void let_go(float dial_tolerance, float hand_tolerance);

  float hour_hand_value;
  bool pressed = false;

 private:
  float pointer_angle() const;

  Ref<Node> hour_hand;
  Vec2 pointer_{0, 0};
  /// From the dial's angle to the finger's at the press, so that the dial does not jump.
  float min_start_bojung = 0;
};

/// A stricter dial, which also fires for every hour that its hand travels.
class RotateObjectTowards2 : public RotateObjectTowards {
 public:
  using RotateObjectTowards::RotateObjectTowards;
  void update(float dt) override;

  /// For an hour clockwise, and for an hour the other way.
  LinkEvent hour_later_event, hour_ago_event;
  /// Hurries while the hand goes clockwise.
  Ref<Animator> light_anim;

 private:
  void press(Vec2 point) override;
  void release(bool tap) override;

  float start_hour_hand_value = 0;
};

}  // namespace dz
