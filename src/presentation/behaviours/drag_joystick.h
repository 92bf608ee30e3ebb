#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/widget.h"

namespace dz {

/// A stick whose pad stays in place, with a dead zone and optional snapping to eight ways. Size its `background`,
/// and give that and the `handle` their pictures.
class DragJoystick : public Chained<DragJoystick> {
 public:
  enum class AxisOptions { both, horizontal, vertical };

  explicit DragJoystick(Node& node);

  float Horizontal() const;
  float Vertical() const;
  Vec2 Direction() const { return {Horizontal(), Vertical()}; }

  /// Both are shares of the background's radius, and are stored without their sign.
  float HandleRange() const { return handleRange; }
  void set_HandleRange(float range) { handleRange = std::abs(range); }
  float DeadZone() const { return deadZone; }
  void set_DeadZone(float zone) { deadZone = std::abs(zone); }

  /// Where a point of the screen is, measured from the anchor of `background`.
  Vec2 ScreenPointToAnchoredPosition(Vec2 screenPosition) const;

  Box& background;
  Box& handle;
  /// Its boolean "isControl" is set while a finger holds the stick.
  Ref<Animator> fisherAnim;
  AxisOptions axisOptions = AxisOptions::both;
  bool snapX = false;
  bool snapY = false;

 private:
  void press(Vec2 point) override;
  void drag(Vec2 point) override;
  bool follows_drags() const override { return true; }
  void release(bool tap) override;
  void FormatInput();
  float snapped(float value, bool along_other_axis) const;
  float degrees_from_up() const;

  Vec2 input{0, 0};
  float handleRange = 1;
  float deadZone = 0;
};

}  // namespace dz
